/*
 * Plays an exploration from setting out to coming home, and the events that interrupt it. Events
 * are not waited for: the helpers end the present wave by hand and raise the one a test wants.
 * Progress is read from the global exploration and state, where exploreCount shows whether the
 * party moved on exactly once after a decision.
 */
#include "battleflow/explore/explore.hpp"

#include "battleflow/entry/setting_battle.hpp"
#include "battleflow/explore/explore_event.hpp"
#include "support/game/battle_journey.hpp"

namespace quorvane {
namespace {

using Battle::exploration;
using Battle::state;
using enum ExploreEvent::SuddenEvent;

class Exploring : public BattleJourney {
protected:
    void SetOut() {
        StartAs(saves::Level30);
        Server().ChangeSettings([](server::Settings& settings) { settings.developers = {"*"}; });
        SettingBattle::Explore();
        Tap("EnterBattleButton");
        EXPECT_FALSE(Objects::battlePanel.IsShown()) << "players have no way in";
        // The button does not lead into the battle, so the exploration is entered directly, with
        // the settings already opened to every developer name.
        EnterBattle::EnterExplore();
        WaitForFight();
    }

    /// As if the present wave had been won and the event had come up.
    void Meet(ExploreEvent::SuddenEvent event) {
        // Waits for a moment when the fight runs and nobody is acting, so that battling is not
        // cleared in the middle of an action.
        WaitUntil([] { return state.battling && !state.isAct; }, 30);
        state.battling = false;
        ExploreEvent::Raise(event);
    }

    void Accept(ExploreEvent::SuddenEvent event) {
        Meet(event);
        Tap("ExploreEventOKButton");
        // Both buttons must go dead after one answer, or a second tap could decide the event
        // again.
        EXPECT_FALSE(CanTap("ExploreEventOKButton") || CanTap("ExploreEventCancelButton"));
    }
};

TEST_F(Exploring, ThePartyWalksOnTiresRetreatsAndTakesItsLootHome) {
    SetOut();
    const int gold = Game::player->money;
    exploration.exploreCount = 9;
    exploration.exploreSetEvent = true;
    WinQuickly();
    WaitForFight();
    EXPECT_EQ(exploration.exploreCount, 10);
    EXPECT_EQ(state.ally.front()->exploreExhaust, 1);

    // One retreat is left of ten: the next one succeeds and moves the party from 10 to 11, and the
    // one after it is refused with a notice.
    exploration.retreatCount = 9;
    Tap("RetreatButton");
    WaitUntil([] { return exploration.exploreCount == 11; });
    WaitForFight();
    Tap("RetreatButton");
    ExpectNotice("후퇴다씀");

    Tap("SurrenderButton");
    WaitUntilHome();
    EXPECT_GT(Game::player->money, gold);
    EXPECT_EQ(Network().CountSent("GainTrophy"), 1);
}

TEST_F(Exploring, EachEventIsDecidedOnceAndTheWalkGoesOnOnce) {
    SetOut();
    Meet(Death);
    WaitFor("ExploreEventWindow");
    Advance(4);
    Shot("explore-event");
    // Nobody answers, so the event has to decline itself and let the party walk on.
    WaitUntil([] { return exploration.exploreCount == 2; }, 15);
    EXPECT_GT(state.ally.front()->hp, 1) << "an event that is left alone is declined";

    Accept(Knight);
    EXPECT_EQ(Battle::Enemy().front()->name, "기사");
    // The knight is fought where the party stands, so accepting him does not count as a step.
    EXPECT_EQ(exploration.exploreCount, 2);

    // The answer comes long after the event would have declined itself.
    const int gold = Stored().money;
    // The server acts but its answers are lost, so the call is repeated. The price of 100 must
    // still be taken once, and the level must rise once, from 30 to 31.
    Network().Inject("ForceAltarNeedGold", Fault::LoseAnswer, 5);
    Accept(ForceGoldAltar);
    WaitUntil([] { return state.battling; }, 40);
    EXPECT_EQ(exploration.exploreCount, 3);
    EXPECT_EQ(state.ally.front()->level, 31);
    EXPECT_EQ(Stored().money, gold - 100);

    // A refused payment must not strand the party: it walks on to 4, and the level stays at 31.
    Network().Inject("ForceAltarNeedGold", Fault::InternalError);
    Accept(ForceGoldAltar);
    WaitForFight();
    EXPECT_EQ(exploration.exploreCount, 4);
    EXPECT_EQ(state.ally.front()->level, 31);
}

}  // namespace
}  // namespace quorvane
