/*
 * Enters the dungeons, the tower and the other modes from the home screen's tiles and checks what
 * a battle leaves behind: opened floors, spent tickets, a ranked record and its reward. Visit
 * opens a mode and Fight plays its battle to the end, after which Stored gives the records to
 * compare with the screen. The last test goes through the entrances twice, with a fresh player and
 * with an advanced one, to show that the gates depend on progress.
 */
#include <array>

#include <gmock/gmock.h>

#include "backend/account/mail_box.hpp"
#include "data/dungeons.hpp"
#include "engine/text/rich_text.hpp"
#include "journeys/mode_journey.hpp"
#include "modes/tower/ranking.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

using Modes = ModeJourney;

// A floor is selected by the first press and entered by a second one, or by the enter button. With
// floor 1 cleared, floor 2 is open and floor 3 is not, until the win on floor 2.
TEST_F(Modes, EachDungeonIsEnteredAndAWinOpensItsNextFloor) {
    constexpr std::array<std::pair<const char*, const Dungeon*>, 4> Tiles{{{"JewelDungeonButton", &Dungeons::Jewel},
                                                                           {"ExpDungeonButton", &Dungeons::Exp},
                                                                           {"TreasureDungeonButton", &Dungeons::Gold},
                                                                           {"WitchDungeonButton", &Dungeons::Witch}}};
    Save save = saves::Level50;
    save.clearedFloors = 1;
    StartAs(save);
    for (const auto& [tile, dungeon] : Tiles) {
        SCOPED_TRACE(tile);
        // Counted anew for each dungeon, before the battle takes one.
        const int tickets = Stored().itemList.GetItemCount(dungeon->ticket);
        Visit(6, tile);
        Tap("DungeonSelectPanel/Floor2");
        Tap("DungeonSelectPanel/Floor3");
        EXPECT_EQ(TextOf("needGoldText"), "10") << "a closed floor leaves the selection as it is";
        EXPECT_EQ(TextOf("ticketCountText"), std::to_string(tickets) + " / 1");
        EXPECT_THAT(TextOf("DungeonSelectPanel/BossName"), testing::Not(HasSubstr("[")));
        Shot("dungeon-" + std::string{dungeon->ticket});
        // The gold dungeon goes in by the button and the others by the second press, so both ways
        // are played.
        Tap(dungeon == &Dungeons::Gold ? "DungeonEnterButton" : "DungeonSelectPanel/Floor2");
        Fight();
        // The dungeon names the member that holds its cleared floor, so one line checks all four.
        EXPECT_EQ(Stored().*dungeon->cleared, 2);
        EXPECT_EQ(Stored().itemList.GetItemCount(dungeon->ticket), tickets - 1);
    }

    Visit(6, "JewelDungeonButton");
    Tap("DungeonSelectPanel/Floor3");
    // Floor 3 can be selected now, and the price moves from 10 to 15.
    EXPECT_EQ(TextOf("needGoldText"), "15");
    // The first press on floor 1, left without a second. If it were remembered, the next dungeon's
    // opening could pass for the second and lead straight on to the battle.
    Tap("DungeonSelectPanel/Floor1");
    Back();
    Named("ExpDungeonButton").Click();
    Frames(2);
    EXPECT_FALSE(Objects::selectSortiePanel.IsShown()) << "an opening is no second press on floor 1";
}

TEST_F(Modes, ATowerRunIsRankedAndRewardedWhenTheWeekEnds) {
    // Both windows keep one child in front that is no entry, so counts take one off and the first
    // entry is child 1.
    const auto rows = [](Node window) { return window.Child("Scroll View/Viewport/Content"); };
    UseComputerAccounts(12);
    StartAs(saves::Level30);
    Visit(5, "TowerButton");
    Tap("participateRewardImage");
    ExpectNotice("한탑참보설명");
    EXPECT_EQ(TextOf("TowerPanel/recordText"), "");
    Tap("TowerEnterButton");
    // Longer than the 300 seconds that Fight allows by default.
    Fight(400);
    const int record = Stored().getTowerReward;
    ASSERT_GT(record, 1000);

    Visit(5, "TowerButton");
    WaitFor("participateRewardImage/check");
    EXPECT_THAT(TextOf("TowerPanel/recordText"), HasSubstr(Ranking::TowerRecordText(record)));
    EXPECT_EQ(WithoutTags(Ranking::TowerRecordText(37250)), "37" + Localize::Get("층") + "  0:50");
    Shot("tower");

    Network().Inject("GetLeaderboard", Fault::LoseRequest);
    // The first opening meets the lost request and stays empty. Later ones list the twelve
    // computer accounts and the player, 13 in all.
    for (const int entries : {0, 13, 13}) {
        Tap("TowerRankingButton");
        WaitFor("RankingPanel");
        EXPECT_EQ(rows(Objects::rankingPanel).ChildCount() - 1, entries);
        if (entries > 0) {
            ScrollTo(Target::Showing(". " + std::string{saves::PlayerName}));
            Shot("tower-ranking");
        }
        Tap("RankingPanel/CloseButton");
    }
    // Three openings, but only two requests.
    EXPECT_EQ(Network().CountSent("GetLeaderboard"), 2);

    Tap("TowerRankRewardButton");
    WaitFor("RankRewardPanel");
    Shot("tower-rank-rewards");
    const Node bands = rows(Objects::rankRewardPanel);
    EXPECT_EQ(bands.ChildCount() - 1, 12);
    EXPECT_EQ(bands.ChildAt(1).Child("nameText - rank").GetText(), Localize::Get("랭킹:상위") + " 5%");
    EXPECT_THAT(bands.ChildAt(1).Child("recordText - rank").GetText(), HasSubstr(Localize::Get("골드") + " 4,000"));

    // A full week passes a week's end whatever the day it starts on. The record is then cleared,
    // and the reward comes by mail.
    PassTime(7 * 24h);
    Restart();
    EXPECT_EQ(Game::player->getTowerReward, 0);
    EXPECT_TRUE(std::ranges::any_of(MailBox::Mails(), [](const Mail& mail) {
        return Contains(mail.description, "RankMailTower") && mail.crystal > 0;
    }));
}

TEST_F(Modes, AClosedGateOpensNothing) {
    // Holds the addresses of the windows, not the windows, because the array is filled before the
    // game starts. Each is read only when it is checked, also after the second start.
    const std::array<std::tuple<int, const char*, const Node*>, 7> entrances{{
        {4, "BossStageButton", &Objects::bossStageViewPanel},
        {4, "RaidButton", &Objects::raidViewPanel},
        {5, "LabyrinthButton", &Objects::labyrinthPanel},
        {5, "TowerButton", &Objects::towerPanel},
        {5, "ArenaButton", &Objects::arenaPanel},
        {6, "ExpDungeonButton", &Objects::dungeonSelectPanel},
        {4, "MonsterCastleButton", &Objects::monsterCastlePanel},
    }};
    StartAs(saves::Fresh);
    for (const auto& [part, tile, window] : entrances) {
        Visit(part, tile);
        Advance(1);
        EXPECT_FALSE(window->IsShown()) << tile;
    }

    // The game is down while the records change, so the next start reads the advanced player from
    // the beginning.
    Shutdown();
    Server().WithPlayer(AccountId(), [](server::Player& player) { Apply(saves::Level30, player); });
    Boot();
    for (const auto& [part, tile, window] : entrances) {
        Visit(part, tile);
        WaitFor(*window);
        if (window == &Objects::monsterCastlePanel) {
            Shot("monster-castle");
        }
        Back();
        // The window must be gone before the next tile is tapped.
        WaitUntilGone(*window);
    }
}

}  // namespace
}  // namespace quorvane
