#pragma once

namespace quorvane::RenderStage {

/// The stage group shown; 0 lets the next Render choose the one that holds the next stage.
extern int renderStageGroupNumber;
/// Rebuild the stage list and the boss list.
void Render();
void BossStageRender(bool forceUnlock);

}  // namespace quorvane::RenderStage
