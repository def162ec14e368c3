/*
 * Checks how a deal or a heal is worked out and what it sets off: shields, curses, talents, ticks
 * at the start of a turn, deaths and basic attacks. Most tests place dummies with Field, set a few
 * fields and call Damage, Heal or a routine directly, then read the result from the battlers, from
 * `state` or from what the spectator saw. Hits that travel with a trail land later, so those tests
 * must let time pass before they look. Attacks are often set below 10, which removes the random
 * spread and makes the deal exact.
 */
#include "battle/damage.hpp"

#include <algorithm>
#include <limits>

#include <gmock/gmock.h>

#include "arena.hpp"
#include "battle/basic_attack.hpp"
#include "battle/healing.hpp"
#include "battle/pacing.hpp"
#include "battle/turn.hpp"

namespace quorvane::Battle {
namespace {

using DamageTest = Arena;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Makes Damage treat what follows as a warrior's skill, which decides whether skill and class
// talents or basic attack talents count. The empty effect text means the skill itself does
// nothing.
void RunWarriorSkill() {
    state.runningSkill = MakeSkill("");
    state.runningSkill->skillClass = Skill::Class::Warrior;
}

// For the plain physical case, 105 varies by a tenth, cut to 10, giving 95 to 115. Flat defence
// takes 10 off, and 100 percent defence halves the rest: 85 / 2 = 42 and 105 / 2 = 52. Boosts
// apply before the spread and the flat defence: a critical turns 105 into 157, spread by 15, so
// (142 - 10) / 2 = 66. Pain of 100 adds 90 after defence, which lifts 42 to 132.
TEST_F(DamageTest, TheChainGivesTheseSmallestAndLargestDeals) {
    struct Case {
        const char* name;
        int physical, magic;
        void (*prepare)();
        std::pair<int, int> range;
    };
    // Attack is 105 and magic attack 55; the target has def 10, mdef 21, 100 % defence and 25 % magic defence.
    const std::vector<Case> cases{
        {"physical", 100, 0, [] {}, {42, 52}},
        {"magic", 0, 300, [] {}, {102, 128}},
        {"mixed", 100, 200, [] {}, {87, 108}},
        {"flame makes it mixed", 100, 0, [] { Ally().flame = 1; }, {40, 50}},
        {"amplified", 100, 0, [] { Ally().dealAmplification = 20; }, {52, 64}},
        {"critical", 100, 0, [] { Ally().criticalHit = 200; }, {66, 81}},
        {"hidden is critical", 100, 0, [] { Ally().hide = 1; }, {66, 81}},
        {"pain shrinks, then adds", 100, 0, [] { Foe().damaged = 100; }, {132, 142}},
        {"never below 1", 100, 0, [] { Foe().def = 1000; }, {1, 1}},
        {"defence of -100 %", 100, 0, [] { Foe().defPercent = -100; }, {8500, 10500}},
        {"basic attack talents",
         100,
         0,
         [] {
             // Only the larger basic attack talent counts, and the skill talent is ignored as no
             // skill is running: 105 * 1.4 = 147, spread by 14, gives (133 - 10) / 2 = 61 at the
             // low end.
             Ally().talentList = {Talent::IncreaseBasicAttackDamage24, Talent::IncreaseBasicAttackDamage40,
                                  Talent::IncreaseSkillDamage15};
         },
         {61, 75}},
        {"class and skill talents",
         100,
         0,
         [] {
             // Class and skill talents add up to 31 percent rather than multiplying: 105 * 1.31 =
             // 137, spread by 13, gives (124 - 10) / 2 = 57. The basic attack talent stays out.
             RunWarriorSkill();
             Ally().talentList = {Talent::WarriorSkillDamageUp25, Talent::IncreaseSkillDamage6,
                                  Talent::IncreaseBasicAttackDamage40};
         },
         {57, 70}},
        {"another class's talent",
         100,
         0,
         [] {
             RunWarriorSkill();
             Ally().talentList = {Talent::RogueSkillDamageUp25};
         },
         {42, 52}},
    };
    for (const Case& test : cases) {
        std::vector<int> deals;
        // Enough deals are drawn for both ends of the spread to turn up, because the check
        // compares the exact minimum and maximum.
        while (deals.size() < 500) {
            // The field is set anew for every deal, so lost HP and used-up effects never carry
            // over into the next one. `prepare` runs last so that it can override the figures
            // above it.
            Field(1, 1);
            Ally().atk = 105;
            Ally().matk = 55;
            Foe().def = 10;
            Foe().mdef = 21;
            Foe().defPercent = 100;
            Foe().mdefPercent = 25;
            test.prepare();
            Damage(Ally(), test.physical, test.magic, Foe());
            deals.push_back(DummyHp - Foe().hp);
        }
        EXPECT_EQ(std::pair(std::ranges::min(deals), std::ranges::max(deals)), test.range) << test.name;
    }
}

// An attack below 10 has no spread, so the following deals are exact.

TEST_F(DamageTest, TheFirstAttackBonusWaitsForAHitAndComesOnce) {
    Field(1, 1);
    Ally().atk = 5;
    Ally().talentList = {Talent::FirstAttackDamage30, Talent::FirstAttackDamage80};
    // Accuracy equal to the target's evade leaves no chance to hit. Neither this miss nor the
    // foe's hit on itself uses up the bonus or enters averageAllyDeal.
    Ally().accuracy = Foe().evade;
    EXPECT_FALSE(Damage(Ally(), 100, 0, Foe()));
    EXPECT_TRUE(Damage(Foe(), 0, 0, Foe()));
    Ally().accuracy = 1000;
    Damage(Ally(), 100, 0, Foe());
    Damage(Ally(), 100, 0, Foe());
    // Only the greater talent counts: 5 * 1.8 = 9 for the first hit that lands, then the plain 5.
    EXPECT_THAT(state.averageAllyDeal, ElementsAre(9, 5));
}

TEST_F(DamageTest, ShieldsAbsorbAndACurseDoublesOneHitEvenAMiss) {
    Field(1, 1);
    Ally().atk = 8;
    Foe().shield = 11;
    Damage(Ally(), 100, 0, Foe());
    EXPECT_THAT((std::array{Foe().shield, Foe().hp}), ElementsAre(3, DummyHp));
    // The curse doubles 8 to 16, of which the shield's remaining 3 absorb part and 13 reach the
    // HP. dealResult keeps the 8 from before the doubling.
    Foe().deadlyCurse = 2;
    Damage(Ally(), 100, 0, Foe());
    EXPECT_THAT((std::array{Foe().shield, Foe().hp, state.dealResult}), ElementsAre(0, DummyHp - 13, 8));
    // An attack that misses still wears the curse down, so two attacks bring it from 2 to 0.
    Ally().accuracy = 0;
    Damage(Ally(), 100, 0, Foe());
    EXPECT_EQ(Foe().deadlyCurse, 0);
}

TEST_F(DamageTest, HitsFeedTheAttackerAndPushEvenAnInvincibleTarget) {
    Field(1, 1);
    Ally().talentList = {Talent::RecoveryHpPerAttack, Talent::RecoveryManaPerAttack};
    Ally().mp = 0;
    // Invincibility blocks only the loss of HP: the attacker still gains 25 HP and 5 MP, and the
    // target's gauge is still pushed back by 50.
    Ally().hangi = Foe().anjung = Foe().invincible = 1;
    Foe().gauge = 200;
    Damage(Ally(), 100, 0, Foe());
    EXPECT_THAT((std::array{Ally().hp, Ally().mp, Foe().hp}), ElementsAre(DummyHp + 25, 5, DummyHp));
    EXPECT_EQ(Foe().gauge, 150);
}

TEST_F(DamageTest, HugeNumbersSaturate) {
    Field(1, 1);
    // Both the attack and the pain sit at the limit of int, so any plain int sum or product on the
    // way would overflow. HP must stop at the lowest int instead of wrapping round to a positive
    // value.
    Ally().atk = Foe().damaged = std::numeric_limits<int>::max();
    Foe().deadlyCurse = 2;
    for (int hit = 0; hit < 25; ++hit) {
        Damage(Ally(), 8888, 8888, Foe());
    }
    EXPECT_EQ(Foe().hp, std::numeric_limits<int>::min());
    // The list of recent deals keeps at most 20 entries, although 25 hits landed.
    EXPECT_EQ(state.averageAllyDeal.size(), 20U);
}

TEST_F(DamageTest, OddTableValuesDivideByNoZero) {
    Field(1, 1);
    // A defence of -100 percent would make the divisor 1 + defence / 100 equal to zero. The deal
    // comes out at a hundred times the attack, give or take the tenth of spread.
    Foe().defPercent = -100;
    Damage(Ally(), 100, 0, Foe());
    EXPECT_NEAR(state.dealResult, 100 * DummyAtk, 10 * DummyAtk);

    Ally().maxHp = Ally().maxMp = 0;
    EXPECT_THAT((std::array{Ally().GetHpPercent(), Ally().GetMpPercent(), Ally().HpRatio()}), ElementsAre(0, 0, 0));
}

TEST_F(DamageTest, DoubledPainSaturates) {
    Field(1, 1);
    Foe().invincible = 1;
    // Hellfire doubles the pain already on the target; from the largest int it has to stay there
    // rather than turn negative.
    Foe().damaged = std::numeric_limits<int>::max();
    Use(Ally(), MakeSkill("hellfire"));
    EXPECT_EQ(Foe().damaged, std::numeric_limits<int>::max());
}

TEST_F(DamageTest, EveryStackTicksOncePastShieldAndFlatDefence) {
    Field(1, 1);
    Battler& victim = Ally();
    victim.race = Character::Race::Undead;
    victim.talentList = {Talent::ReceiveTurnDamageReduce20};
    victim.defPercent = 100;
    victim.shield = victim.def = 5000;
    // Each inner list is one stack, and its entries are the coming ticks. A turn takes the first
    // entry of every stack: {200, 7} keeps 7 for next time, and {1000}, now empty, is dropped.
    victim.turnDamage = {{1000}, {200, 7}};
    victim.turnMagicDamage = {{100}};
    EXPECT_NEAR(Finish(TurnDamageAndTurnMagicDamage(state.ally[0])), 4 * 0.18, 0.03);
    // The 1000 and 200 come down to 280 and 56, the same share, so percentage defence and talents
    // count. The shield and flat defence of 5000 would have swallowed them whole if they applied.
    EXPECT_EQ(DummyHp - victim.hp, 280 + 56 + 86);
    EXPECT_THAT(victim.turnDamage, ElementsAre(ElementsAre(7)));
    EXPECT_THAT(victim.turnMagicDamage, IsEmpty());
}

TEST_F(DamageTest, ALethalTickEndsTheTurnWithoutAnAction) {
    // The second ally keeps the side standing, so the test sees one battler die rather than a
    // whole party.
    Field(2, 1);
    const BattlerPtr victim = state.ally[0];
    // The first tick equals the victim's HP. With the battler dead, neither the confusion nor a
    // basic attack may follow, hence no trail.
    victim->turnDamage = {{DummyHp, 1}, {5}, {5}};
    victim->confuse = 2;
    TakeTurn(*victim);
    EXPECT_EQ(victim->hp, 0);
    EXPECT_THAT(state.deadAllies, ElementsAre(victim));
    EXPECT_THAT(seen.trails, IsEmpty());
}

TEST_F(DamageTest, ALateHitBetweenEnergyHealsEndsTheTurn) {
    Field(2, 1);
    const BattlerPtr victim = state.ally[0];
    victim->energy = {3, 3, 3};
    // Act runs up to the pause after the first energy heal and then hands back control, so the
    // blow below falls between two heals. The single "heal" sound proves that the other two
    // energies were not spent on a dead battler.
    Start(Act(victim));
    Damage(Foe(), 1'000'000, 0, *victim);
    WaitFor([] { return !state.isAct; });
    EXPECT_THAT(state.deadAllies, ElementsAre(victim));
    EXPECT_EQ(std::ranges::count(seen.sounds, "heal"), 1);
    EXPECT_THAT(seen.trails, IsEmpty());
}

TEST_F(DamageTest, NothingLiftsABattlerWhoseDeathWasShown) {
    Field(1, 1);
    Foe().talentList = {Talent::Endure};
    // The attack equals the HP, so the foe lands on exactly 0, where Endure does not step in. The
    // wait lets the death be shown; the next hit would go below zero and must not wake Endure.
    // Healing and absorbing must not raise the foe either, and its death is shown once.
    Foe().hp = Ally().atk = 8;
    Damage(Ally(), 100, 0, Foe());
    Wait(0.1F);
    Damage(Ally(), 100, 0, Foe());
    Recovery(Foe(), 100, Foe());
    Use(Ally(), MakeSkill("allAbsorb"));
    EXPECT_LE(Foe().hp, 0);
    EXPECT_THAT(seen.deaths, ElementsAre(&Foe()));
}

TEST_F(DamageTest, HealsCanBeCriticalAndAreHalvedByHealReduction) {
    Field(2, 0);
    Ally().matk = 6;
    Ally().healCriticalHit = 100;
    Ally().healCriticalDamage = 200;
    Ally(1).mp = 0;
    Heal(Ally(), 150, Ally(1));
    RecoveryMana(Ally(), 10, Ally(1));
    // The heal is 6 * 150 percent = 9, doubled by the critical to 18. Mana is 10 percent of 1200,
    // doubled to 240.
    EXPECT_THAT((std::array{Ally(1).hp, Ally(1).mp}), ElementsAre(DummyHp + 18, 240));
    Ally(1).healReduction = 1;
    Recovery(Ally(), 1, Ally(1));
    // Recovery of 1 percent is 10,000, doubled by the critical and halved by the reduction. The
    // constant 7 has no critical and is halved down to 3, and a negative amount changes nothing.
    RecoveryConstant(7, Ally(1));
    RecoveryConstant(-50, Ally(1));
    EXPECT_EQ(Ally(1).hp, DummyHp + 18 + 10'000 + 3);
}

TEST_F(DamageTest, EachKindOfBasicAttackDoesItsOwnThing) {
    using Kind = Character::BasicAttackType;
    struct Case {
        Kind kind;
        int mp;
        /// The foe's lost HP and gauge; the attacker's gained HP and its MP.
        std::array<int, 4> expected;
    };
    // A healer with 3 MP spends them to heal, while one with 2 cannot pay and attacks instead.
    for (const Case& test : {Case{Kind::NormalHit, 3, {12, 0, 0, 3}}, Case{Kind::MagicHit, 3, {9, 0, 0, 3}},
                             Case{Kind::Shove, 3, {9, 50, 0, 3}}, Case{Kind::LifeSteal, 3, {9, 0, 1, 3}},
                             Case{Kind::Heal, 3, {0, 0, 3, 0}}, Case{Kind::Heal, 2, {9, 0, 0, 2}},
                             Case{Kind::NotAttack, 3, {0, 0, 0, 3}}}) {
        Field(1, 1);
        Ally().basicAttack = test.kind;
        Ally().atk = 12;
        Ally().matk = 9;
        Ally().mp = test.mp;
        Foe().gauge = 100;
        Finish(BasicAttack(state.ally[0], false));
        EXPECT_EQ(Foe().hp, DummyHp) << "a hit lands with its trail";
        Wait(0.4F);
        EXPECT_THAT(
            (std::array{DummyHp - Foe().hp, 100 - static_cast<int>(Foe().gauge), Ally().hp - DummyHp, Ally().mp}),
            ElementsAre(
                ::testing::AllOf(::testing::Ge(test.expected[0] * 11 / 12), ::testing::Le(test.expected[0] * 13 / 12)),
                test.expected[1], test.expected[2], test.expected[3]))
            << static_cast<int>(test.kind);
    }
}

TEST_F(DamageTest, DoubleAttackStrikesTwiceAboutAThirdOfTheTime) {
    Field(1, 1);
    Ally().talentList = {Talent::DoubleAttack15, Talent::DoubleAttack35};
    // The two talents do not add up: 50 percent would give about 505 extra strikes, far outside
    // the tolerance. An attack of 1 keeps the foe alive through all of them.
    Ally().atk = 1;
    for (int attack = 0; attack < 1010; ++attack) {
        Finish(BasicAttack(state.ally[0], false));
    }
    // Each strike sends one trail, so the trails count the strikes. The tolerance of 45 is about
    // three standard deviations for this number of attacks.
    EXPECT_NEAR(static_cast<double>(seen.trails.size()), 1010 + 360, 45);
}

TEST_F(DamageTest, AConfusedAttackHitsItsOwnSideWithTheBasicAttackTalents) {
    Field(2, 1);
    RunWarriorSkill();
    Ally().atk = 5;
    // With no accuracy an ordinary attack would miss, but the confused blow lands: 5 * 1.4 = 7 on
    // the other ally. It counts as a basic attack although a running skill is still set.
    Ally().accuracy = 0;
    Ally().talentList = {Talent::IncreaseBasicAttackDamage40};
    Ally().confuse = 1;
    TakeTurn(Ally());
    EXPECT_EQ(DummyHp - Ally(1).hp, 7);
    EXPECT_THAT(seen.words, ElementsAre("혼란상태"));
}

}  // namespace
}  // namespace quorvane::Battle
