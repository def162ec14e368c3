// The home screen's ways to the boss stages, the monster castle and the raids.

#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using UnlockContents::CheckUnlockBounty;
using UnlockContents::CheckUnlockRaid;

void OpenIf(bool unlocked, Node window) {
    if (unlocked) {
        SoundManager::Click();
        Calculator::OnPanel(window);
    }
}

const Handlers ModeHandlers{
    {"BountyButton.OnClick", [] { OpenIf(CheckUnlockBounty(), Objects::bossStageViewPanel); }},
    {"MonsterCastlePanelButton.OnClick", [] { OpenIf(CheckUnlockRaid(), Objects::monsterCastlePanel); }},
    {"RaidPanelButton.OnClick", [] { OpenIf(CheckUnlockRaid(), Objects::raidViewPanel); }},
};

}  // namespace
}  // namespace quorvane
