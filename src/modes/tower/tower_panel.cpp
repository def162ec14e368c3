// The tower's window: this week's record, and the ways to a run, the ranking and its rewards.

#include "battleflow/entry/setting_battle.hpp"
#include "data/game.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "modes/tower/ranking.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

/// The first record of a week also pays the reward for taking part.
bool HasRecord() {
    return Game::player->getTowerReward != 0;
}

void ShowPanel() {
    const Node window = Objects::towerPanel;
    window.Child("participateRewardImage/check").SetShown(HasRecord());
    window.Child("NoRecord").SetShown(!HasRecord());
    window.Child("recordText")
        .SetText(HasRecord()
                     ? Localize::Get("이번주기록") + "\n" + Ranking::TowerRecordText(Game::player->getTowerReward)
                     : "");
    Calculator::OnPanel(window);
}

void Open() {
    if (UnlockContents::CheckUnlockTower()) {
        SoundManager::Click();
        ShowPanel();
    }
}

void RewardButtonClick() {
    SoundManager::Click();
    Notification::NotifyErrorSound(HasRecord() ? "한탑참보받음" : "한탑참보설명");
}

void ViewRanking() {
    SoundManager::Click();
    Ranking::ShowRanking(Ranking::RankType::Tower);
}

const Handlers TowerHandlers{
    {"TowerPanelButton.OnClick", Open},
    {"TowerPanelButton.RewardButtonClick", RewardButtonClick},
    {"TowerPanelButton.ViewRanking", ViewRanking},
    {"TowerPanelButton.Climb", SettingBattle::Tower},
};

}  // namespace
}  // namespace quorvane
