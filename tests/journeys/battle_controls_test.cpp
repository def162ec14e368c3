// The buttons around a running battle: what they show, and when they may act.

#include "battleflow/entry/setting_battle.hpp"
#include "battleflow/results/repeat_battle.hpp"
#include "engine/widgets/image.hpp"
#include "support/game/battle_journey.hpp"

namespace quorvane {
namespace {

using Battle::state;
using Targeting = Character::Targeting;

// Fixture for the battle's buttons. Tests that compare lights enter through EnterAndHold, where
// the fight is frozen; the others enter normally and end the battle by a win or a surrender.
class BattleControls : public BattleJourney {
protected:
    // Reads the sprite that the button draws, so a check sees what the player sees and not the
    // state behind it. Any other sprite counts as unlit.
    static bool IsLit(const char* button) { return Named(button).Get<Image>().GetSprite().Path() == "button/roundLit"; }

    /// The aim buttons that are lit, front first.
    static std::vector<std::string> LitAims() {
        // The buttons are asked in a fixed order, so callers can compare the whole vector: one
        // equality proves that the wanted aim is lit and that the other two are not.
        std::vector<std::string> lit;
        for (const char* button : {"NextTargetFront", "NextTargetSecond", "NextTargetBack"}) {
            if (IsLit(button)) {
                lit.emplace_back(button);
            }
        }
        return lit;
    }

    /// The gauges stand still, so that nobody acts and the fight cannot end by itself.
    void EnterAndHold(const char* stage) {
        SettingBattle::Stage(stage);
        Enter();
        // Cleared after Enter, because there must be a running battle to hold. The frames after it
        // let the buttons draw before a test reads them.
        state.battling = false;
        Frames(2);
    }
};

using Lit = std::vector<std::string>;

TEST_F(BattleControls, TheAimInForceIsLitAsTheBattleHoldsIt) {
    StartAs(saves::Level12);
    EnterAndHold("3");
    EXPECT_EQ(LitAims(), Lit{"NextTargetFront"}) << "the party starts as its settings say";

    Tap("NextTargetBack");
    Frames(2);
    EXPECT_EQ(LitAims(), Lit{"NextTargetBack"});
    // Each ally carries its own nextTargeting, so one tap has to reach the whole party.
    for (const BattlerPtr& ally : state.ally) {
        EXPECT_EQ(ally->nextTargeting, Targeting::Back) << ally->name;
    }
    Shot("battle-aim");

    // The lights follow the battle, not the presses.
    state.ally.front()->nextTargeting = Targeting::Second;
    Frames(2);
    // The first ally now aims at Second while the rest still hold Back from the tap. Such a mix
    // must light nothing.
    EXPECT_EQ(LitAims(), Lit{}) << "the allies differ, so no one aim holds";
    for (const BattlerPtr& ally : state.ally) {
        ally->nextTargeting = Targeting::Second;
    }
    Frames(2);
    EXPECT_EQ(LitAims(), Lit{"NextTargetSecond"});
}

TEST_F(BattleControls, AQuitWindowClosesWhenItsBattleIsWonBehindIt) {
    StartAs(saves::Level12);
    SettingBattle::Stage("3");
    Enter();
    Tap("SurrenderButton");
    WaitFor("BattleQuitWindow");
    EXPECT_EQ(Named("BattleQuitMessage").GetText(), Localize::Get("전투포기확인:반복없음"))
        << "no repeat run is going to be ended";
    Shot("give-up-single");

    WinQuickly();
    // ASSERT and not EXPECT: if the window were already gone, the next check, that its button
    // cannot be tapped, would prove nothing.
    ASSERT_TRUE(Sees("BattleQuitWindow")) << "it shrinks away after the battle's end";
    EXPECT_FALSE(CanTap("BattleQuitButton")) << "and its Yes cannot act on the finished battle meanwhile";
    WaitUntilGone("BattleQuitWindow", 2);
    EXPECT_FALSE(CanTap("SurrenderButton")) << "there is nothing left to give up";
    Back();
    Advance(1);
    EXPECT_FALSE(Sees("BattleQuitWindow")) << "nor does the back key bring it again";
    Shot("battle-won-without-quit");

    WaitUntilHome();
    Settle();
    // The window was open when the battle ended, yet the win stays a win and its reward is claimed
    // exactly once.
    EXPECT_FALSE(state.surrendered);
    EXPECT_EQ(Network().CountSent("AfterBattleGetExp"), 1);
    EXPECT_EQ(Stored().clearedStage, saves::Level12.clearedStage) << "stage 3 was cleared long ago";

    // The next battle, from the stage list that follows a win, may be given up again.
    WaitFor(Objects::stageViewPanel);
    Tap(Entry("DungeonViewContents", 1));
    Enter();
    Tap("SurrenderButton");
    Tap("BattleQuitButton");
    WaitUntilHome();
    // Shows that the first battle's end has not left the surrender buttons blocked for later
    // battles.
    EXPECT_TRUE(state.surrendered);
}

TEST_F(BattleControls, ARepeatRunIsStoppedBetweenBattlesWithoutGivingUpTheOneWon) {
    StartAs(saves::Level12);
    SettingBattle::Stage("3");
    Tap("RepeatBattleButton");
    Enter();
    EXPECT_TRUE(IsLit("BattleRepeatButton")) << "the battle shows the run's switch as the set-up window left it";

    WinQuickly();
    WaitFor("ExpResultPanel");
    // Tapped while the result is on show: this battle is won already and the next has not begun,
    // so only the run may end.
    Tap("BattleRepeatButton");
    Frames(2);
    EXPECT_FALSE(IsLit("BattleRepeatButton"));
    Shot("battle-repeat-stopped");

    WaitUntilHome();
    EXPECT_FALSE(state.surrendered);
    EXPECT_FALSE(RepeatBattle::IsOn());
    EXPECT_EQ(Network().CountSent("BeginBattle"), 1) << "no second battle was fought";
    EXPECT_EQ(Network().CountSent("AfterBattleGetExp"), 1) << "the won battle was paid";
    EXPECT_FALSE(Sees(Objects::afterLosePanel));
}

}  // namespace
}  // namespace quorvane
