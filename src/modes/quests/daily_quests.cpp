/*
 * Draws the daily quest window and handles its buttons: one claim for each task, one for the day's
 * reward once all the tasks are claimed, and a list of the rewards to come. SettingPanel redraws
 * everything from the player's record, while the click handlers test that record before they call
 * the server. When a call succeeds, its handler announces the prize, hides what was claimed and
 * fetches the player's data again. The task tests, the rows and Daily::Tasks share one index, so
 * their order must agree.
 */
#include "modes/quests/daily_quests.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "data/daily_rules.hpp"
#include "data/game.hpp"
#include "data/time_texts.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_icons.hpp"
#include "modes/quests/quest_looks.hpp"
#include "ui/gain_notices.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::DailyQuestPanelButton {
namespace {

// How many rewards the list shows, the next one to be claimed included.
constexpr int ComingRewards = 13;

bool IsQuestClear1() {
    return Game::player->dailyTicket;
}

// Done once a ticket is spent, or while the battle type held in memory is one of these four
// dungeons. The second test can hold before the record shows a spent ticket.
bool IsQuestClear2() {
    using enum BattleType;
    constexpr std::array Dungeons{JewelDungeon, GoldDungeon, WitchDungeon, ExpDungeon};
    return Daily::HasSpentTicket() || std::ranges::find(Dungeons, EnterBattle::battleType) != Dungeons.end();
}

// Either a bounty ticket is missing from the full number, or the battle type held in memory is a
// boss stage.
bool IsQuestClear3() {
    return Game::player->bountyTicket < Daily::BountyTickets || EnterBattle::battleType == BattleType::BossStage;
}

// In the order of Daily::Tasks. The assertion below compares only the sizes, so a change of order
// there must be made here by hand.
constexpr std::array Tests{IsQuestClear1, IsQuestClear2, IsQuestClear3};
static_assert(Tests.size() == Daily::Tasks.size());

Node Part(std::string_view name) {
    return Objects::dailyQuestPanel.Descendant(name);
}

// The scene counts its rows from 1: index 0 is "quest1".
Node TaskRow(std::size_t index) {
    return Part(fmt::format("quest{}", index + 1));
}

// A single item gets an empty count, while 5 shows "5". The text is set in both cases, so a
// redrawn cell keeps no old number.
void DrawPrize(Node cell, const Daily::Prize& prize) {
    Calculator::RenderItemIcon(cell, prize.code);
    cell.Child("itemCountText").Show().SetText(prize.count > 1 ? std::to_string(prize.count) : "");
}

void AnnouncePrize(const Daily::Prize& prize) {
    if (prize.IsGold()) {
        Calculator::NotifyGetGold(prize.count);
    } else {
        Calculator::NotifyItemAndItemCount(prize.code, prize.count);
    }
}

std::string GetTextDailyReward(int entry) {
    const Daily::Prize prize = Daily::DailyRewardCycle(entry);
    if (prize.IsGold()) {
        return fmt::format("{} Gold", prize.count);
    }
    const std::string name = Game::itemDB.GetNameLanguage(prize.code);
    return prize.count > 1 ? fmt::format("{} x {}", name, prize.count) : name;
}

// Positions within the cycle count from 0 and days from 1, so position 0 is shown as day 1.
std::string DayText(int entry) {
    return Calculator::GetDaysText(Daily::WithinCycle(entry) + 1);
}

void OnClick() {
    if (UnlockContents::CheckUnlockDailyQuestPanel()) {
        SoundManager::Click();
        Calculator::OnPanel(Objects::dailyQuestPanel);
        SettingPanel();
    }
}

// The number comes from the scene and starts at 1; one outside the tasks makes at() throw. An
// unfinished task gets a notice, while one already claimed is passed over in silence.
void QuestButton(int number) {
    const std::size_t index = number - 1;
    const Daily::Task& task = Daily::Tasks.at(index);
    SoundManager::Click();
    if (!Tests.at(index)()) {
        Notification::NotifyErrorSound("퀘미완료알림");
        return;
    }
    if ((*Game::player).*task.claimed) {
        return;
    }
    // The answer comes after this function has returned, so the index and the prize are captured
    // by value.
    const auto onTrue = [index, prize = task.prize] {
        SoundManager::Ok();
        AnnouncePrize(prize);
        GetServerData::GetAllData();
        TaskRow(index).Hide();
    };
    Calculator::ExecuteCloudScript(std::string{task.function}, {.loadingPanel = true, .onTrue = onTrue});
}

void AllClearButton() {
    SoundManager::Click();
    if (!Daily::AreAllTasksClaimed()) {
        Notification::NotifyErrorSound("모두클요망");
        return;
    }
    if (Game::player->dailyReward) {
        Notification::NotifyErrorSound("이미받음");
        return;
    }
    // The prize is looked up before the call, because a claim moves dailyRewardCount on and the
    // same lookup afterwards would name the next day's prize.
    const auto onTrue = [prize = Daily::DailyRewardCycle(Game::player->dailyRewardCount)] {
        SoundManager::Ok();
        AnnouncePrize(prize);
        Part("allclearButton").Hide();
        GetServerData::GetAllData({.onMainPanel = true});
    };
    Calculator::ExecuteCloudScript("ClearDailyReward", {.loadingPanel = true, .onTrue = onTrue});
}

void ViewDailyRewardList() {
    const int next = Game::player->dailyRewardCount;
    std::string list;
    // With a count of 3 this lists the entries 3 to 15. Entries may run past the end of a cycle,
    // and DayText brings them back within it.
    for (int entry = next; entry < next + ComingRewards; ++entry) {
        list += Localize::Labelled(DayText(entry), GetTextDailyReward(entry)) + "\n\n";
    }
    Calculator::LoadBigPanel(Localize::Get("일퀘보상목록보기"), std::move(list));
}

const Handlers DailyQuestHandlers{
    {"DailyQuestPanelButton.OnClick", OnClick},
    {"DailyQuestPanelButton.QuestButton", QuestButton},
    {"DailyQuestPanelButton.AllClearButton", AllClearButton},
    {"DailyQuestPanelButton.ViewDailyRewardList", ViewDailyRewardList},
};

}  // namespace

void SettingPanel() {
    const PlayerData& player = *Game::player;
    for (std::size_t index = 0; index < Daily::Tasks.size(); ++index) {
        const Daily::Task& task = Daily::Tasks.at(index);
        // The task holds a pointer to its own flag in PlayerData, so one loop can read a different
        // field for each row.
        const Node row = TaskRow(index).SetShown(!(player.*task.claimed));
        DrawPrize(row.Child("prize"), task.prize);
        QuestLooks::ShowClaimable(row.Child("Button"), Tests.at(index)());
    }
    Part("allDone").SetShown(Daily::AreAllTasksClaimed());

    // The count has moved on by the time that today's prize is claimed.
    const int today = player.dailyRewardCount - (player.dailyReward ? 1 : 0);
    const std::string mark = player.dailyReward ? "\n" + Localize::Pattern("표시:괄호안", Localize::Get("완료")) : "";
    // With a count of 5, today's entry is 5 before the claim. After it the count is 6, and 6 - 1
    // still gives 5, so the window keeps showing the prize just received.
    DrawPrize(Part("dailyRewardIcon"), Daily::DailyRewardCycle(today));
    Part("dailyRewardIcon").Child("check").SetShown(player.dailyReward);
    Part("dailyRewardText3").SetText(GetTextDailyReward(today) + mark);
    Part("daystext").SetText(DayText(today));
    // The button is gone once the reward is claimed. Until then it looks claimable only when all
    // the tasks have been claimed, which is also what AllClearButton asks for.
    QuestLooks::ShowClaimable(Part("allclearButton").SetShown(!player.dailyReward), Daily::AreAllTasksClaimed());
}

}  // namespace quorvane::DailyQuestPanelButton
