// From the end of a fight back to the home screen.

#include <fmt/format.h>

#include "battle/endings.hpp"
#include "battleflow/entry/setting_battle.hpp"
#include "battleflow/results/leaving.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "battleflow/view/battler_card.hpp"
#include "data/labyrinth_map.hpp"
#include "modes/arena/arena_opponents.hpp"
#include "support/game/battle_journey.hpp"

namespace quorvane {
namespace {

using Battle::state;

// Fixture for the way from a decided fight to the home screen. Most tests win through EnterAndWin,
// let ExpectHome wait out the return, and then compare rewards, records and the number of calls
// sent.
class BattleResults : public BattleJourney {
protected:
    void EnterAndWin() {
        Tap("EnterBattleButton");
        WinQuickly();
    }

    /// Waits until the curtain is open again, and expects nothing to stand in the player's way.
    void ExpectHome() {
        WaitUntilHome();
        WaitUntil([] { return !IsLoading(); }, 30);
        // Leaves time for a late window or an unwanted next battle to appear before the checks
        // look for one.
        Advance(2);
        EXPECT_TRUE(Objects::mainPanel.IsShown());
        EXPECT_FALSE(Objects::battlePanel.IsShown() || state.battling || Sees("ExpResultPanel"));
    }
};

TEST_F(BattleResults, ANewPlayersFirstWinIsShownAndKept) {
    StartAs(saves::Fresh);
    const int gold = Game::player->money;
    OpenBattleList("StageButton");
    Tap(Entry("DungeonViewContents", 1));
    WaitFor("sortieTutorial");
    EXPECT_EQ(Named("SlotLegendText").GetText(), Localize::Get("출전범례:혼자")) << "one member has no speed number";
    Shot("set-up-hint");
    // The hint has three pages, and each tap turns one.
    for (int page = 0; page < 3; ++page) {
        Tap("sortieTutorial");
    }
    Enter();
    // This fight is played out at its own pace, without WinQuickly, hence the long patience.
    WaitFor("ExpResultPanel", BattlePatience);
    // Taken as the box appears, so that the difference below measures how long it stayed: at least
    // 4 seconds.
    const double opened = GameTime::Now();
    WaitFor("ExpFace(Clone)/LevelUp", 20);
    Shot("result");
    // The result box leaves by itself, after time enough to read what was won.
    WaitUntilGone("ExpResultPanel", 20);
    EXPECT_GE(GameTime::Now() - opened, 4);
    EXPECT_EQ(Objects::afterBattleGetMoneyBoxText.GetText(), "28");
    ExpectHome();
    EXPECT_FALSE(Sees("StageView")) << "the first two stages lead to the quests";

    // What is read after the restart comes from storage, so the 28 gold shown in the box is proved
    // to be the amount kept.
    Restart();
    EXPECT_EQ(Hero().level, 2);
    EXPECT_EQ(Game::player->clearedStage, 1);
    EXPECT_EQ(Game::player->money, gold + 28);
}

TEST_F(BattleResults, ARepeatRunFightsTenTimesAndItsSpoilsAreKept) {
    StartAs(saves::Level12);
    // A copy, not a reference, so it keeps the amounts from before the run.
    const ItemList before = Game::player->itemList;
    SettingBattle::Stage("3");
    Tap("RepeatBattleButton");
    Tap("ExpBoosterButton");
    EnterAndWin();
    const Rect gold = WaitFor("AfterBattleGetMoneyBox").CanvasRect();
    const Rect result = WaitFor("ExpResultPanel").CanvasRect();
    EXPECT_FALSE(gold.Overlaps(result));
    for (const BattlerPtr& ally : state.ally) {
        // The head's parent is measured, so the whole area around the head has to stay clear of
        // both boxes.
        const Rect head = Battle::CardOf(*ally).head.Parent().CanvasRect();
        EXPECT_FALSE(result.Overlaps(head) || gold.Overlaps(head)) << ally->name << " is hidden by the result";
    }
    // Nor does the loot that it brings hide the battle's buttons.
    WaitFor("SpoilAlertText(Clone)");
    for (const Node loot : Objects::spoilAlertPanel.Children()) {
        for (const char* button : {"SurrenderButton", "SettingButtonBattlePanel", "PowerSavingModeButton"}) {
            // Loot that is not shown may lie anywhere, so only visible pieces count.
            EXPECT_FALSE(loot.IsShown() && loot.CanvasRect().Overlaps(Named(button).CanvasRect())) << button;
        }
    }
    ShotInEveryShape("result-party");
    WaitUntil([] { return Objects::mapNameText.IsShown(); }, 20);
    EXPECT_EQ(Objects::mapNameText.GetText(), "2 / 10");
    EXPECT_EQ(state.enemyCharacters.size(), 1U) << "the second wave is back";
    // The first battle was won above, so nine more wins make the ten that the calls are counted
    // against.
    for (int battle = 2; battle <= 10; ++battle) {
        WinQuickly();
    }
    ExpectHome();
    WaitFor("StageView");
    EXPECT_EQ(Network().CountSent("AfterBattleGetExp"), 10);
    EXPECT_EQ(Network().CountSent("BeginBattle"), 10) << "each battle of the run is fixed anew";

    Restart();
    EXPECT_EQ(Game::player->itemList.expBooster, 0);
    EXPECT_GT(Game::player->itemList.ironOre, before.ironOre);
}

TEST_F(BattleResults, ThePaidRunGoesOnInPowerSavingAndEndsAtFifty) {
    StartAs(saves::Level12);
    SettingBattle::Stage("1");
    Tap("50RepeatBattleButton");
    Tap("AdOrMoneyPanel/GoldButton");
    ExpectNotice("50회전투활성화");
    Enter();
    // Skips most of the run: with 47 battles counted as done, only the 48th, 49th and 50th are
    // fought, which gives the three reward calls below.
    RepeatBattle::count = 47;
    Tap("PowerSavingModeButton");
    WaitUntil([] { return RepeatBattle::count == 49; }, BattlePatience);
    // The count holds finished battles and the text names the current one: 49 done reads as 50 of
    // 50.
    EXPECT_EQ(Calculator::ShowRepeatBattleRemainNumberText(), "50 / 50");
    WaitUntil([] { return !Objects::battlePanel.IsShown(); }, BattlePatience);
    EXPECT_TRUE(Game::powerSavingMode);
    EXPECT_EQ(Network().CountSent("AfterBattleGetExp"), 3);
    EXPECT_FALSE(RepeatBattle::repeat50);
    EXPECT_EQ(Calculator::ShowRepeatBattleRemainNumberText(), Localize::Get("완료"));
}

TEST_F(BattleResults, DefeatAndSurrenderEndARunAndOnlyDefeatBringsAdvice) {
    // The last stage is open, and far beyond the party.
    StartAs(saves::Level12, [](server::Player& player) { player.Data().clearedStage = 229; });
    SettingBattle::Stage("22");
    Tap("RepeatBattleButton");
    Enter();
    // Both sides fall at the same moment, which makes a draw. It counts as a battle of the run,
    // and the next one begins.
    for (const BattlerPtr& battler : state.battlers) {
        battler->hp = 0;
    }
    Battle::CheckDead();
    WaitForFight();
    EXPECT_EQ(RepeatBattle::count, 1) << "a draw goes on";
    Tap("SurrenderButton");
    WaitFor("BattleQuitWindow");
    EXPECT_EQ(Named("BattleQuitMessage").GetText(), Localize::Get("전투포기확인")) << "it ends the repeat run too";
    Shot("give-up");
    Tap("BattleQuitButton");
    ExpectHome();
    EXPECT_FALSE(Sees(Objects::afterLosePanel) || Sees("StageView"));

    // Stage 229 is cleared in this save, so 230 may be entered. The party loses by itself here,
    // which brings the advice that the surrender above did not.
    SettingBattle::Stage("230");
    Enter();
    ExpectHome();
    WaitFor(Objects::afterLosePanel);
    EXPECT_FALSE(Sees("StageView"));
    // Covers the whole test: neither the draw, the surrender nor the defeat claims a reward.
    EXPECT_EQ(Network().CountSent("AfterBattleGetExp"), 0);
}

TEST_F(BattleResults, ABossRunIsThreeBattlesAndTakesTheTickets) {
    StartAs(saves::Level12);
    const int gold = Game::player->money;
    OpenBattleList("BossStageButton");
    Tap(Entry("BossViewContents", 2));
    Tap("RepeatBattleButton");
    EXPECT_FALSE(Sees("50RepeatBattleButton"));
    EnterAndWin();
    WinQuickly();
    WinQuickly();
    ExpectHome();
    EXPECT_EQ(Game::player->clearedBoss, 2);
    // One win pays 300 and the other two 105 each, 510 in all.
    EXPECT_EQ(Game::player->money, gold + 300 + 105 + 105);
    EXPECT_EQ(Named("BountyCountNumberText").GetText(), "0");
}

TEST_F(BattleResults, ARewardWhoseAnswerIsLostIsPaidOnceAndStartsNoHiddenBattle) {
    StartAs(saves::Level12);
    const int gold = Game::player->money;
    SettingBattle::Stage("23");
    Tap("RepeatBattleButton");
    // The server handles each of these three requests, but its answers are lost. The fourth gets
    // through, hence the count of 4 below, while the gold must be paid only once.
    Network().Inject("AfterBattleGetExp", Fault::LoseAnswer, 3);
    EnterAndWin();
    ExpectNotice("보상보관중");
    ExpectHome();
    // The run was set to repeat, so this wait would bring to light a battle that started behind
    // the home screen.
    Advance(12);
    EXPECT_FALSE(state.battling);
    EXPECT_EQ(Network().CountSent("AfterBattleGetExp"), 4);
    EXPECT_EQ(Game::player->clearedStage, 23);
    // Stage 23 is new to this player: the win pays its 16 gold and the first-clear reward on top.
    EXPECT_EQ(Game::player->money, gold + 16 + Game::stageDB.GetStageFirstClearReward("23"));
    Tap("StageView/CloseButton");
}

TEST_F(BattleResults, NoErrorStrandsThePlayerInABattle) {
    StartAs(saves::Level50);
    for (const Fault fault : {Fault::AnswerFalse, Fault::InternalError, Fault::RequestError}) {
        SettingBattle::Raid("1");
        Network().Inject("ClearRaid", fault);
        EnterAndWin();
        ExpectHome();
    }

    // An error of any other call leaves at any moment, here between two battles of a run.
    SettingBattle::Boss("1");
    Tap("RepeatBattleButton");
    EnterAndWin();
    // Waits for the curtain between two battles, when one is over and the next is not yet running.
    WaitFor(Objects::transitionTop2, 20);
    StartRoutine(Battle::Out());
    // Leaving is started twice on purpose: a second error during the way out must not disturb the
    // first.
    StartRoutine(Battle::Out());
    ExpectHome();
    Tap("PartButton4");
    EXPECT_FALSE(state.battling);
}

TEST_F(BattleResults, ADungeonRunStopsWithItsLastTicketWhenAsked) {
    StartAs(saves::Level50, [](server::Player& player) {
        // Two tickets for a run that is told to stop without one, so it ends after two wins. Each
        // brings 16 scrolls, 32 in all.
        player.Data().itemList.expDTicket = 2;
        player.Data().clearedExpDungeon = 4;
    });
    const int scrolls = Game::player->itemList.expScroll2;
    SettingBattle::ExpDungeon(5);
    Tap("RepeatBattleButton");
    Tap("NoTicketStopButton");
    EXPECT_FALSE(PlayRecords::isExpDungeonClear);
    EnterAndWin();
    EXPECT_TRUE(PlayRecords::isExpDungeonClear) << "the end handler keeps the win for the quests";
    ExpectNoticeText(fmt::format("{} * 16 {}", Game::itemDB.GetNameLanguage("expScroll2"), Localize::Get("획득")));
    WinQuickly();
    ExpectHome();
    EXPECT_EQ(Game::player->itemList.expScroll2, scrolls + 32);
    EXPECT_EQ(Game::player->clearedExpDungeon, 5);

    // Without a ticket the dungeon is fought for nothing, so no battle is fixed and no reward is claimed.
    const int begun = Network().CountSent("BeginBattle");
    SettingBattle::ExpDungeon(5);
    EnterAndWin();
    ExpectNotice("경험던전출허석없음");
    ExpectHome();
    EXPECT_EQ(Network().CountSent("BeginBattle"), begun);
    EXPECT_EQ(Network().CountSent("RewardExpDungeon"), 2);
    EXPECT_EQ(Game::player->itemList.expScroll2, scrolls + 32);
}

TEST_F(BattleResults, RaidTowerAndLabyrinthRecordTheirResultsAndNeverRepeat) {
    StartAs(saves::Level50, [](server::Player& player) {
        player.Data().labyBossPosition = "1/2/3";
        player.Data().labyX = 6;
    });
    // Set directly, as the raid's set-up has no button for it. Each mode below must still come
    // home after a single win.
    RepeatBattle::repeat = true;
    SettingBattle::Raid("1");
    EnterAndWin();
    ExpectNotice("클탐");
    ExpectHome();
    EXPECT_THAT(Game::player->clearedRaid, testing::ElementsAre("1"));

    SettingBattle::Tower();
    EnterAndWin();
    const int record = state.towerRecord;
    // The level reached is not yet cleared: falling at level 5 is announced as 4 floors.
    ExpectNoticeText(fmt::format("{} {}", state.towerLevel - 1, Localize::Get("층클리어")));
    ExpectHome();
    EXPECT_EQ(Game::player->getTowerReward, record);

    SettingBattle::Labyrinth(6, 1, LabyrinthMap{}.MapLevelOf({6, 1}).value_or(MapLevel::Normal));
    EnterAndWin();
    ExpectHome();
    // The player stood at x 6 and fought for the place at 6, 1; the win is stored as the new
    // position.
    EXPECT_EQ(Stored().labyY, 1);
    WaitFor(Objects::labyrinthPanel);
}

TEST_F(BattleResults, AnArenaOpponentCountsAsBeatenOnlyWhenTheServerAgrees) {
    // The arena offers only those that it lists, and the back end fights only those that it offered.
    server::CreatePlayer(Server(), "other-device", "Defender", [](server::Player& player) {
        Apply(saves::Level12, player);
        player.Data().arenaScore = 810;
    });
    StartAs(saves::Level30);
    Tap("PartButton5");
    Tap("ArenaButton");
    // The refusal comes first: it must leave the list of beaten opponents empty, and only the
    // agreed win may then add one.
    for (const bool agrees : {false, true}) {
        Tap(WaitFor("LoadArenaUserButton"));
        const Node row = WaitFor("UserScrollView/Viewport/ButtonBox/Opponent(Clone)");
        Network().Inject("VictoryPvPArena", agrees ? Fault::None : Fault::AnswerFalse);
        Tap(row);
        EnterAndWin();
        ExpectHome();
        EXPECT_EQ(ArenaPanel::attackSuccessIndex.size(), agrees ? 1U : 0U);
    }
    EXPECT_EQ(Game::player->arenaCoin, 6);
    EXPECT_TRUE(ArenaPanel::arenaPvPEnemies.front().front()->HasRandomName()) << "the list keeps its own anonymous";
    Back();

    const int rival = Game::player->clearedArenaRival;
    // No rival has this number, so the win recorded below cannot rest on one left by an earlier
    // battle.
    state.arenaRivalNumber = -1;
    SettingBattle::GotoArenaRival(rival);
    EnterAndWin();
    ExpectHome();
    EXPECT_EQ(Game::player->clearedArenaRival, rival + 1);
    WaitFor(Objects::arenaPanel);
}

}  // namespace
}  // namespace quorvane
