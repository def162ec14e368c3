/*
 * Checks whom a battler aims at and how fast its turn gauge fills. The targeting tests write
 * conditions straight into the battlers, ask for targets and compare them as a short string of
 * positions. The gauge tests set speeds and gauges the same way, and the last one runs the battle
 * loop itself. The two topics meet in the gauge rate, which changes with the target that the
 * battler would pick.
 */
#include "battle/targeting.hpp"

#include <algorithm>

#include <gmock/gmock.h>

#include "arena.hpp"
#include "battle/gauges.hpp"

namespace quorvane::Battle {
namespace {

using TargetingTest = Arena;
using GaugeTest = Arena;
using Rule = Skill::SkillTarget;
using Habit = Character::Targeting;
using ::testing::ElementsAre;

/// Allies as A, B, C and enemies as 0, 1, 2, by position.
std::string Spell(const Battlers& battlers) {
    std::string text;
    for (const BattlerPtr& battler : battlers) {
        const Battlers& side = OwnSide(*battler);
        // The index in the battler's own side is added to the first letter, so the third enemy is
        // '0' + 2, "2". The order of the list is kept, so expected values fix the order too.
        text += static_cast<char>((battler->isAlly ? 'A' : '0') + (std::ranges::find(side, battler) - side.begin()));
    }
    return text;
}

/// An "h" in the pattern hides the enemy at that position.
void HideFoes(std::string_view pattern) {
    // Positions without an "h" become visible again, and the pattern must not be longer than the
    // enemy side.
    for (std::size_t position = 0; position < pattern.size(); ++position) {
        Foe(position).hide = pattern[position] == 'h' ? 1 : 0;
    }
}

TEST_F(TargetingTest, HidingChangesTheTargetAndTheGaugeRate) {
    struct Case {
        Habit habit;
        std::string_view foes;
        std::string_view target;
        int rate;
    };
    // The rate does not depend on the target's position alone: Back on "..." hits foe 2 at 700,
    // but on "hh." the same foe gives 1000. With "hhh" nobody is visible, and Second still gets
    // foe 1.
    for (const Case& test : {Case{Habit::Front, "...", "0", 1000}, Case{Habit::Second, "...", "1", 850},
                             Case{Habit::Back, "...", "2", 700}, Case{Habit::Second, ".", "0", 1000},
                             Case{Habit::Back, "h..", "2", 850}, Case{Habit::Back, "hh.", "2", 1000},
                             Case{Habit::Back, "..h", "1", 850}, Case{Habit::Second, ".h.", "0", 1000},
                             Case{Habit::Second, "hhh", "1", 1000}, Case{Habit::Front, "hhhhh.", "5", 700}}) {
        Field(1, test.foes.size());
        HideFoes(test.foes);
        Ally().targeting = test.habit;
        EXPECT_EQ(Spell(SetTarget(Ally(), nullptr)), test.target) << test.foes;
        EXPECT_EQ(GaugeRate(Ally()), test.rate) << test.foes;
    }
}

TEST_F(TargetingTest, ASkillsLoneHiddenTargetIsChosenAgain) {
    struct Case {
        Rule rule;
        std::string_view foes;
        std::string_view target;
    };
    // A rule for one enemy moves on when its pick is hidden: BackEnemy on "..hh" goes from foe 3
    // to foe 1. AllEnemy keeps its hidden foe.
    for (const Case& test : {Case{Rule::SecondEnemy, ".h..", "3"}, Case{Rule::BackEnemy, "..hh", "1"},
                             Case{Rule::BackEnemy, ".hhhhh", "1"}, Case{Rule::AllEnemy, "h.", "01"}}) {
        Field(1, test.foes.size());
        HideFoes(test.foes);
        EXPECT_EQ(Spell(SetTarget(Ally(), MakeSkill("", test.rule).get())), test.target) << test.foes;
    }
}

TEST_F(TargetingTest, ATauntHoldsOnlyWhileTheTaunterIsVisibleAndThere) {
    Field(1, 3);
    Ally().taunt = 2;
    Ally().tauntTarget = Enemy()[2];
    EXPECT_EQ(SetTargetForBasicAttack(Ally()), &Foe(2));
    Foe(2).hide = 1;
    EXPECT_EQ(SetTargetForBasicAttack(Ally()), &Foe(0));
    Ally().tauntTarget.reset();
    EXPECT_EQ(SetTargetForBasicAttack(Ally()), &Foe(0));
    // Choosing a target also writes to the actor: the taunt was 2 and no turn has passed, so the
    // calls above cleared it.
    EXPECT_EQ(Ally().taunt, 0);
}

TEST_F(TargetingTest, EachRulePicksItsBattlers) {
    Field(3, 3);
    Ally(0).hp = DummyMaxHp;
    Ally(1).hp = 5;
    Ally(1).matk = 9000;
    Ally(2).maxHp *= 2;
    Ally(2).damaged = 1;
    // A rule that ignored these conditions would pick another foe: FrontNotStun has to step over
    // foe 0 and BackNotSilence over foe 2, so both end at foe 1.
    Foe(0).stun = Foe(1).daze = Foe(2).silence = Foe(2).speedDown = 1;
    Foe(0).marked = Foe(1).marked = true;
    Foe(1).turnDamage = {{1}};
    const std::vector<std::pair<Rule, std::string_view>> cases{
        {Rule::None, ""},
        {Rule::NotFrontEnemy, ""},
        {Rule::Self, "A"},
        {Rule::TargettedAndSelf, "A0"},
        {Rule::All, "ABC012"},
        {Rule::AllEnemy, "012"},
        {Rule::AllEnemyExceptFront, "12"},
        {Rule::AllAlly, "ABC"},
        {Rule::AllAllyExceptSelf, "BC"},
        {Rule::FrontAlly, "A"},
        {Rule::LowHpAlly, "B"},
        {Rule::DebuffAlly, "C"},
        {Rule::HighHpValueAlly, "A"},
        {Rule::HighHpValueAllyOver10, "C"},
        {Rule::HighMaxHpValueAlly, "C"},
        {Rule::HighAtkOrMAtkValueAlly, "B"},
        {Rule::DebuffEnemy, "1"},
        {Rule::BackNotSilence, "1"},
        {Rule::FrontNotStun, "1"},
        {Rule::DazeEnemy, "1"},
        {Rule::NotMarkedEnemy, "2"},
    };
    for (const auto& [rule, expected] : cases) {
        EXPECT_EQ(Spell(SetTarget(Ally(), MakeSkill("", rule).get())), expected) << static_cast<int>(rule);
    }

    // Ally 1 still has the lowest hp, so only its code can move the choice from B to C.
    Ally(1).code = "friendCode";
    EXPECT_EQ(Spell(SetTarget(Ally(), MakeSkill("h-50", Rule::LowHpAlly).get())), "C") << "heals pass the friend over";
    EXPECT_EQ(Spell(SetTarget(Ally(), MakeSkill("shield-5", Rule::LowHpAlly).get())), "B");
}

TEST_F(TargetingTest, AnActorFacingAnEmptySideStrikesNobody) {
    Field(1, 0);
    Ally().skillsData = {MakeSkill("d-100/shred", Rule::TargettedAndSelf)};
    Ally().skillsData[0]->cooldown = 5;
    TakeTurn(Ally());
    TakeTurn(Ally());
    EXPECT_THAT(seen.trails, ::testing::IsEmpty());
}

TEST_F(GaugeTest, TheOrderIsBySpeedAndEqualGaugesFavourTheSlower) {
    Field(2, 2);
    Foe(1).speed = 1001;
    Ally(0).speedDown = 1;
    SetBattlerIndex();
    EXPECT_EQ(Spell(state.battlers), "1B0A");

    Foe(1).gauge = Ally(1).gauge = 500;
    EXPECT_EQ(ChooseActor(), nullptr) << "a gauge must pass the maximum";
    Foe(1).gauge = Ally(1).gauge = 501;
    // Foe 1 stands before ally B in the order above, so a tie goes to the later of the two.
    EXPECT_EQ(ChooseActor().get(), &Ally(1));
    Foe(1).gauge = 502;
    EXPECT_EQ(ChooseActor().get(), &Foe(1));
}

TEST_F(GaugeTest, ANewMaximumRescalesEveryGauge) {
    Field(1, 1);
    Ally().speed = Foe().speed = 801;
    Ally().gauge = 333;
    SetMaxGauge();
    // Half of 801 is cut to 400. The gauge keeps its share of the old maximum of 500: 333 * 400 /
    // 500 is 266.4, cut to 266.
    EXPECT_EQ(state.maxGauge, 400);
    EXPECT_EQ(Ally().gauge, 266);
    // With an old maximum of zero there is no share to keep, so the gauge must stay as it is.
    state.maxGauge = 0;
    SetMaxGauge();
    EXPECT_EQ(Ally().gauge, 266);
}

TEST_F(GaugeTest, HidingAndRetreatSlowTheFillingAndWallsNeverFill) {
    Field(2, 3);
    state.retreating = true;
    Foe(1).hide = 1;
    Foe(1).targeting = Habit::Second;
    Foe(2).basicAttack = Character::BasicAttackType::NotAttack;
    FillGauges(1);
    // Foe 1 would get 500 like foe 0, but aiming at the second ally takes it to 85 percent, 425,
    // and hiding halves that to 212.5, cut to 212.
    EXPECT_THAT((std::array{Ally().gauge, Foe(0).gauge, Foe(1).gauge, Foe(2).gauge}), ElementsAre(0, 500, 212, 0));
}

TEST_F(GaugeTest, GaugesStandStillDuringATurn) {
    Field(1, 1);
    Foe().speed = 400;
    state.battling = true;
    Update(Frame);
    EXPECT_EQ(CalcNextTurnBattler().get(), &Ally());
    EXPECT_NEAR(WaitFor([] { return state.isAct; }), 0.5, 2 * Frame);
    const float waiting = Foe().gauge;
    EXPECT_NEAR(WaitFor([] { return !state.isAct; }), 0.75, 2 * Frame);
    EXPECT_THAT((std::array{Ally().gauge, Foe().gauge}), ElementsAre(0, waiting));
}

}  // namespace
}  // namespace quorvane::Battle
