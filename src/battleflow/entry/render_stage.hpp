#pragma once

/// The lists of stages, boss stages and raids.
namespace quorvane::RenderStage {

/// The stage group shown; 0 lets the next Render choose the one that holds the next stage.
extern int renderStageGroupNumber;

/// Rebuild the stage list and the boss list. The raid list rebuilds itself whenever its window is shown.
void Render();
void BossStageRender(bool forceUnlock);

}  // namespace quorvane::RenderStage
