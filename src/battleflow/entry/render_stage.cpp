#include "battleflow/entry/render_stage.hpp"

#include "platform/shutdown.hpp"

namespace quorvane::RenderStage {

int renderStageGroupNumber = 0;
const ResetAtShutdown Reset{renderStageGroupNumber};

void Render() {
    // TODO(battleflow)
}

void BossStageRender(bool /*forceUnlock*/) {
    // TODO(battleflow)
}

}  // namespace quorvane::RenderStage
