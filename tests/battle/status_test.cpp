#include "battle/status.hpp"

#include <gmock/gmock.h>

#include "arena.hpp"
#include "battle/effects.hpp"

namespace quorvane::Battle {
namespace {

using StatusTest = Arena;
using Rule = Skill::SkillTarget;
using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::IsEmpty;
using ::testing::Le;
using ::testing::SizeIs;

TEST_F(StatusTest, EachTimedKeySetsItsOwnEffectWhichRunsOutAndBelongsToItsGroup) {
    struct Case {
        std::string key;
        std::string_view label;
        int Battler::* counter;
        CcType group;
    };
    constexpr CcType Up = CcType::Buff;
    constexpr CcType Down = CcType::Debuff;
    const std::vector<Case> cases{
        {"sile", "침묵", &Battler::silence, Down},
        {"stun", "기절", &Battler::stun, Down},
        {"confuse", "혼란", &Battler::confuse, Down},
        {"dobal", "도발", &Battler::taunt, Down},
        {"ared", "공격력감소", &Battler::attackDown, Down},
        {"mared", "마공감소", &Battler::magicAttackDown, Down},
        {"sdown", "속도감소", &Battler::speedDown, Down},
        {"acdown", "명중감소", &Battler::accuracyDown, Down},
        {"healred", "치유량감소", &Battler::healReduction, Down},
        {"erdown", "효과저항감소", &Battler::resistDown, Down},
        {"ehdown", "효과적중감소", &Battler::effectHitDown, Down},
        {"defdown", "방어력감소", &Battler::defenseDown, Down},
        {"mdefdown", "마방감소", &Battler::magicDefenseDown, Down},
        {"evadown", "회피감소", &Battler::evadeDown, Down},
        {"critdown", "치확감소", &Battler::criticalDown, Down},
        {"hg", "한기", &Battler::hangi, Up},
        {"imm", "면역", &Battler::immune, Up},
        {"invinc", "무적", &Battler::invincible, Up},
        {"aup", "공격력증가", &Battler::attackUp, Up},
        {"maup", "마공증가", &Battler::magicAttackUp, Up},
        {"sup", "속도증가", &Battler::speedUp, Up},
        {"evaup", "회피증가", &Battler::evadeUp, Up},
        {"evauuuup", "회피증가++", &Battler::evadeHyperUp, Up},
        {"acup", "명중증가", &Battler::accuracyUp, Up},
        {"erup", "효과저항증가", &Battler::resistUp, Up},
        {"ehup", "효과적중증가", &Battler::effectHitUp, Up},
        {"defup", "방어력증가", &Battler::defenseUp, Up},
        {"mdefup", "마방증가", &Battler::magicDefenseUp, Up},
        {"critup", "치확증가", &Battler::criticalUp, Up},
        {"anj", "안정", &Battler::anjung, Up},
        {"fir", "화염부여", &Battler::flame, Up},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.key);
        Field(1, 1);
        Use(Ally(), MakeSkill(test.key + "-3"));
        ReduceCcCount(Foe());
        ClearCC(Foe(), test.group == Up ? Down : Up);
        EXPECT_EQ(Foe().*test.counter, 2);
        EXPECT_THAT(StatusLines(Foe()),
                    ElementsAre(StatusLine{test.label, 2, test.group == Up && test.key != "evauuuup"}));
        EXPECT_EQ(CheckCcCount(Foe(), test.group), 1);
        ClearCC(Foe(), test.group);
        EXPECT_EQ(Foe().*test.counter, 0);
    }
}

TEST_F(StatusTest, TheOtherKeysChangeTheirNumbers) {
    struct Case {
        const char* effects;
        int (*read)();
        int expected;
    };
    // The caster has attack 8, magic attack 6 and gauge 0; the target gauge 100, no MP and a cooldown of 3.
    const std::vector<Case> cases{
        {"d-100/dkai-3", [] { return DummyHp - Foe().hp; }, 24},
        {"md-150", [] { return DummyHp - Foe().hp; }, 9},
        {"h-150", [] { return Foe().hp - DummyHp; }, 9},
        {"hper-2", [] { return Foe().hp - DummyHp; }, 20'000},
        {"sh-100/hperm-1", [] { return Ally().hp - DummyHp; }, 10'006},
        {"mper-25", [] { return Foe().mp; }, 300},
        {"npred-30", [] { return Foe().hp; }, 350'000},
        {"shield-3/shield2-500", [] { return Foe().shield; }, 30'000},
        {"shield2-500", [] { return Foe().shield; }, 30},
        {"shield3-500", [] { return Foe().shield; }, 70},
        {"d-100/ad-50", [] { return Foe().damaged; }, 4},
        {"ffffd-200", [] { return Foe().damaged; }, 12},
        {"td-200/tdd-2", [] { return Foe().turnDamage.at(0).at(1); }, 16},
        {"tmd-200/tmdd-2", [] { return Foe().turnMagicDamage.at(0).at(1); }, 12},
        {"td-200", [] { return static_cast<int>(Foe().turnDamage.size()); }, 0},
        {"th-4", [] { return Foe().energy.at(0); }, 4},
        {"hide-2", [] { return Foe().hide; }, 2},
        {"gred-10", [] { return static_cast<int>(Foe().gauge); }, 50},
        {"gup-90", [] { return static_cast<int>(Foe().gauge); }, 550},
        {"sgup-30", [] { return static_cast<int>(Ally().gauge); }, 150},
        {"alcoolred-2", [] { return Foe().skillsData[0]->realCooldown; }, 1},
        {"atkup-5/satkup-7", [] { return (Foe().atk * 100) + Ally().atk; }, 100'515},
        {"matkup-5/smatkup-7", [] { return (Foe().matk * 100) + Ally().matk; }, 200'513},
        {"ared-2/imm-2", [] { return Foe().attackDown; }, 2},
    };
    for (const Case& test : cases) {
        Field(1, 1);
        Ally().atk = 8;
        Ally().matk = 6;
        Foe().gauge = 100;
        Foe().mp = 0;
        Foe().skillsData = {MakeSkill("")};
        Foe().skillsData[0]->realCooldown = 3;
        Use(Ally(), MakeSkill(test.effects));
        EXPECT_EQ(test.read(), test.expected) << test.effects;
    }
}

TEST_F(StatusTest, AMissCarriesNoEffectAndShowsNoResistance) {
    Field(1, 1);
    Ally().accuracy = Ally().ccHit = -1000;
    Use(Ally(), MakeSkill("d-150/stun-1/td-10/tdd-2/satkup-30/npred-50"));
    EXPECT_THAT((std::array{CheckCcCount(Foe(), CcType::All), Ally().atk, Foe().hp}),
                ElementsAre(0, DummyAtk, DummyHp / 2));
    EXPECT_THAT(seen.words, IsEmpty());
    Use(Ally(), MakeSkill("stun-1"));
    EXPECT_THAT(seen.words, ElementsAre("저항"));
}

TEST_F(StatusTest, DurationsOnlyLengthenAndLastOneMoreOnOneself) {
    Field(2, 1);
    Ally().ccHit = -1000;
    DefenseUp(Ally(), Ally(1), false, 3);
    DefenseUp(Ally(), Ally(1), false, 2);
    DefenseUp(Ally(), Ally(), false, 3);
    EXPECT_THAT((std::array{Ally(1).defenseUp, Ally().defenseUp}), ElementsAre(3, 4));
}

TEST_F(StatusTest, ToleranceGrowsToItsCapEvenBehindImmunity) {
    Field(1, 1);
    Foe().immune = 1;
    std::vector<double> chances;
    while (chances.size() < 7) {
        Stun(Ally(), Foe(), false, 1);
        chances.push_back(GetEffectSuccessProbability(Ally(), Foe(), GreatCC::Stun) - Ally().ccHit);
    }
    EXPECT_THAT(chances, ElementsAre(70, 52, 38, 28, 21, 20, 20));
    EXPECT_EQ(GetEffectSuccessProbability(Ally(), Foe(), GreatCC::Silence) - Ally().ccHit, 95);
    EXPECT_EQ(Foe().stun, 0);
    EXPECT_THAT(seen.words, AllOf(SizeIs(7), Each("면역!")));
}

TEST_F(StatusTest, ImmunitiesRefuseBeforeAnyRoll) {
    Field(1, 1);
    Foe().immuneStun = Foe().immuneSilence = Foe().immuneConfuse = Foe().immuneTaunt = Foe().anjung = 1;
    Foe().gauge = 100;
    Use(Ally(), MakeSkill("stun-1/sile-1/confuse-1/dobal-1/sdown-1/gred-10"));
    EXPECT_THAT(seen.words, ElementsAre("침묵면역", "기절면역", "혼란면역", "속감면역", "게깎면역", "도발면역"));
    EXPECT_THAT((std::array{CheckCcCount(Foe(), CcType::Debuff), Foe().stunTolerance.points}), Each(0));
    EXPECT_EQ(Foe().gauge, 100);
}

TEST_F(StatusTest, AnEffectLandsAsOftenAsItsChanceSays) {
    Field(1, 1);
    Ally().ccHit = 10;
    Foe().ccResist = 25;
    Foe().resistUp = 1;
    int landed = 0;
    for (int roll = 0; roll < 2000; ++roll) {
        landed += GetCCHitSuccess(Ally(), Foe(), false) ? 1 : 0;
    }
    EXPECT_THAT(landed, AllOf(Ge(740), Le(860)));
}

TEST_F(StatusTest, SetCooldownDelaysEverySkillAndGrowsAToleranceForEach) {
    Field(1, 1);
    const SkillPtr ready = MakeSkill("");
    const SkillPtr cooling = MakeSkill("");
    ready->cooldown = 9;
    cooling->realCooldown = 3;
    Foe().skillsData = {ready, cooling};
    Use(Ally(), MakeSkill("setcool-2"));
    EXPECT_THAT((std::array{ready->realCooldown, cooling->realCooldown, Foe().setCooldownTolerance.points}),
                ElementsAre(3, 5, 43));
    Use(Ally(), MakeSkill("setcool-max"));
    EXPECT_THAT((std::array{ready->realCooldown, cooling->realCooldown}), ElementsAre(9, 0));
}

TEST_F(StatusTest, TalentsSoftenPushesAndShapePain) {
    Field(1, 1);
    Ally().talentList = {Talent::InflictDamagedIncrease15};
    Foe().talentList = {Talent::ResistReductionGauge60, Talent::ReceiveDamagedReduce30, Talent::RecoveryDamagedAdd30};
    Foe().gauge = 100;
    GaugeReduction(Ally(), Foe(), false, 30);
    EXPECT_FLOAT_EQ(Foe().gauge, 40);
    SetDamaged(Ally(), Foe(), 1001);
    EXPECT_EQ(Foe().damaged, 805);
    NaturalRecoveryDamaged(Foe());
    EXPECT_EQ(Foe().damaged, 491);
    ReductionDamagedWhenHit(Foe());
    EXPECT_EQ(Foe().damaged, 427);
}

TEST_F(StatusTest, ATurnSpendsEnergyAndAStunKeepsTheCooldowns) {
    Field(1, 1);
    Battler& actor = Ally();
    actor.skillsData = {MakeSkill("d-100")};
    actor.skillsData[0]->realCooldown = 3;
    actor.stun = 1;
    actor.damaged = 100;
    actor.energy = {1, 2, 1};
    actor.nextTargeting = Character::Targeting::Back;
    EXPECT_NEAR(TakeTurn(actor), (3 * 0.18) + 0.5, 0.03);
    EXPECT_THAT((std::array{actor.hp - DummyHp, actor.skillsData[0]->realCooldown, actor.stun, actor.damaged}),
                ElementsAre(150'000, 3, 0, 70));
    EXPECT_THAT(StatusLines(actor), ElementsAre(StatusLine{"활기", 1, true}, StatusLine{"고통", 70, false}));
    EXPECT_EQ(actor.targeting, Character::Targeting::Back);

    actor.talentList = {Talent::RecoveryPerTurn1, Talent::RecoveryPerTurn2};
    actor.mp = 7;
    TakeTurn(actor);
    EXPECT_THAT((std::array{actor.hp - DummyHp, actor.skillsData[0]->realCooldown, actor.mp}),
                ElementsAre(220'000, 2, 1));
}

TEST_F(StatusTest, HidingAndTheDeadlyCurseOutlastACleansing) {
    Field(1, 0);
    Use(Ally(), MakeSkill("hide-1", Rule::Self));
    Ally().deadlyCurse = 1;
    ClearCC(Ally(), CcType::Buff);
    ClearCC(Ally(), CcType::Debuff);
    EXPECT_THAT((std::array{Ally().hide, CheckCcCount(Ally(), CcType::All)}), ElementsAre(2, 1));
    ClearCC(Ally(), CcType::All);
    EXPECT_THAT((std::array{Ally().hide, Ally().deadlyCurse}), ElementsAre(0, 1));
}

}  // namespace
}  // namespace quorvane::Battle
