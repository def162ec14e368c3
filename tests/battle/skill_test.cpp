#include <gmock/gmock.h>

#include "arena.hpp"
#include "battle/endings.hpp"
#include "battle/skills/skill_choice.hpp"
#include "battle/skills/summons.hpp"
#include "data/game.hpp"

namespace quorvane::Battle {
namespace {

using SkillTest = Arena;
using SummonTest = Arena;
using Rule = Skill::SkillTarget;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

void SetHpPercent(Battler& battler, int percent) {
    battler.hp = DummyMaxHp / 100 * percent;
}

void LoseComrade() {
    Ally(1).hp = 0;
    CheckDead();
}

TEST_F(SkillTest, EachConditionTurnsOnWhatItWatches) {
    struct Case {
        const char* effects;
        Rule target;
        /// Whether the skill is used with everyone unhurt; `change` reverses that.
        bool usedAtFirst;
        bool alsoWhenCareless;
        void (*change)();
    };
    constexpr Rule One = Rule::Targetted;
    const std::vector<Case> cases{
        {"hg-2", Rule::Self, true, true, [] { Ally().hangi = 1; }},
        {"h-100", Rule::LowHpAlly, false, false, [] { Ally(1).hp -= DummyMatk; }},
        {"h-90000", Rule::Self, false, false, [] { SetHpPercent(Ally(), 59); }},
        {"hperm-10", One, false, false, [] { SetHpPercent(Ally(), 90); }},
        {"sosang", One, false, false, [] { Ally(1).hp -= 85'000; }},
        {"stun-1", One, true, false, [] { Foe().stun = 1; }},
        {"sile-1", One, true, false, [] { Foe().silence = 1; }},
        {"dobal-1", One, true, false, [] { Foe().taunt = 1; }},
        {"dobal-1", Rule::AllEnemy, false, false, [] { state.ally.insert(state.ally.begin(), state.ally[1]); }},
        {"d-100", Rule::TargettedAndSelf, true, false, [] { SetHpPercent(Ally(), 30); }},
        {"md-100", Rule::Self, true, false, [] { Ally().damaged = DummyMaxHp - DummyMatk; }},
        {"th-2", Rule::AllAlly, false, false, [] { --Ally(1).hp; }},
        {"rapidHeal", One, false, false, [] { SetHpPercent(Ally(1), 90); }},
        {"drain", One, false, false, [] { Ally().hp -= 3000; }},
        {"drainAttack", One, false, false, [] { Ally().hp -= 1500; }},
        {"drainAll", One, false, false, [] { Ally().hp -= 1201; }},
        {"selfcure", One, false, false, [] { Ally().speedDown = 1; }},
        {"cayne", One, true, false, [] { Ally().hp = 1490; }},
        {"suicidebomb", One, false, false, [] { SetHpPercent(Ally(), 40); }},
        {"initSkillCoolRandom1", One, false, false,
         [] {
             Ally().skillsData = {MakeSkill("sum-mg")};
             Ally().skillsData[0]->realCooldown = 1;
             Ally().mp = 50;
         }},
        {"dispel", One, false, false, [] { Foe().speedUp = 1; }},
        {"allpel", One, false, false, [] { Foe(1).speedUp = 1; }},
        {"cure", One, false, false, [] { Ally(1).damaged = 1; }},
        {"pyosik", One, true, false, [] { Foe(0).marked = Foe(1).marked = true; }},
        {"chill", One, false, false, [] { Ally(1).turnMagicDamage = {{1}}; }},
        {"habu", One, false, true, [] { Foe(0).marked = Foe(1).marked = true; }},
        {"endure", One, true, true, [] { Ally().endureSkillUse = true; }},
        {"liberation", One, false, true, [] { SetHpPercent(Ally(), 49); }},
        {"고양", One, true, true, LoseComrade},
        {"curses", One, true, true, LoseComrade},
        {"ressr", One, false, true, LoseComrade},
        {"instantdeath", One, false, true, [] { SetHpPercent(Foe(), 10); }},
        {"Recycle", One, false, true, [] { SetHpPercent(Ally(), 40); }},
        {"curse", One, true, true, [] { Ally(0).hp = Ally(1).hp = 1; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.effects);
        Field(2, 2);
        for (const BattlerPtr& battler : state.battlers) {
            battler->SetAddBattler();
        }
        Battler& self = Ally();
        const SkillPtr skill = MakeSkill(test.effects, test.target);
        const auto expectUse = [&](bool used) {
            self.useSkillEfficient = Character::UseSkillEfficient::Efficient;
            EXPECT_EQ(IsWorthUsing(self, *skill), used);
            self.useSkillEfficient = Character::UseSkillEfficient::Careless;
            EXPECT_EQ(IsWorthUsing(self, *skill), used || !test.alsoWhenCareless);
        };
        expectUse(test.usedAtFirst);
        test.change();
        expectUse(!test.usedAtFirst);
    }
}

TEST_F(SkillTest, PriorityTakesTheFirstSkillThatIsReadyAndInOrderRotates) {
    const auto sixTurns = [this](Character::UseSkillMethod method) {
        Field(1, 1);
        seen.skills.clear();
        Ally().useSkillMethod = method;
        Ally().skillsData = {MakeSkill("d-1/rqt-2"), MakeSkill("d-2"), MakeSkill("d-3")};
        Ally().skillsData[0]->cooldown = 2;
        for (int turn = 0; turn < 6; ++turn) {
            TakeTurn(Ally());
        }
        return seen.skills;
    };
    EXPECT_THAT(sixTurns(Character::UseSkillMethod::Priority),
                ElementsAre("d-2", "d-2", "d-1/rqt-2", "d-2", "d-2", "d-1/rqt-2"));
    EXPECT_THAT(sixTurns(Character::UseSkillMethod::InOrder),
                ElementsAre("d-2", "d-2", "d-3", "d-1/rqt-2", "d-2", "d-3"));

    Ally().lastUseSkillIndex = 2;
    Ally().skillsData = {MakeSkill("d-9")};
    TakeTurn(Ally());
    EXPECT_EQ(seen.skills.back(), "d-9") << "the list became shorter than the pointer";
}

TEST_F(SkillTest, ThePlayerIsToldWhyNoSkillIsUsed) {
    Field(1, 1);
    Ally().skillsData = {MakeSkill("d-100"), MakeSkill("d-200")};
    Ally().skillsData[0]->needMana = Ally().skillsData[1]->needMana = DummyMp + 1;
    EXPECT_NEAR(TakeTurn(Ally()), 1.25, 0.02);
    EXPECT_NEAR(TakeTurn(Ally()), 0.75, 0.02);
    Ally().silence = 1;
    TakeTurn(Ally());
    EXPECT_EQ(seen.trails.size(), 3U);

    Foe().hide = 1;
    TakeTurn(Ally());
    Ally().skillsData[0]->needMana = 10;
    TakeTurn(Ally());
    EXPECT_THAT(seen.words, ElementsAre("마나부족", "침묵상태", "적은신중", "적은신중"));
    EXPECT_THAT(seen.skills, IsEmpty());
    EXPECT_THAT((std::array{Ally().mp, Ally().skillsData[0]->realCooldown}), ElementsAre(DummyMp, 0));
}

TEST_F(SkillTest, AHyperSkillPausesAndEachRepetitionWaitsButManaIsPaidOnce) {
    Field(1, 2);
    const SkillPtr skill = MakeSkill("d-100/dkai-3", Rule::AllEnemy);
    skill->effect = Skill::SkillEffect::Poison;
    skill->skillRequireClassLevel = 5;
    skill->needMana = 40;
    skill->cooldown = 4;
    EXPECT_NEAR(Use(Ally(), skill), 0.5 + (3 * 0.35), 0.02);
    EXPECT_EQ(seen.trails, std::vector(6, TrailEffect::Poison));
    EXPECT_THAT((std::array{Ally().mp, skill->realCooldown}), ElementsAre(DummyMp - 40, 5));
}

TEST_F(SkillTest, AnErrorInsideATurnIsLoggedAndTheTurnStillEnds) {
    Field(1, 1);
    Game::variousDataDB.Set("isdP", "many");
    Ally().skillsData = {MakeSkill("instantdeath")};
    Ally().speedUp = 2;
    TakeTurn(Ally());
    EXPECT_TRUE(log.Take("failed"));
    EXPECT_FALSE(state.isAct);
    EXPECT_EQ(Ally().speedUp, 1);
}

TEST_F(SummonTest, EachCodeCallsItsMonstersToTheirPlace) {
    struct Case {
        std::string code;
        std::string_view name;
        std::size_t count;
        bool front;
    };
    const std::vector<Case> cases{
        {"mg", "마력 골렘[3", 1, true},    {"imp", "마력 임프[3", 1, true},      {"skel", "되살아난 해골", 1, true},
        {"cover", "장애물[", 1, true},     {"dl", "마법걸린 인형", 1, true},     {"doom", "둠", 1, true},
        {"dugg", "거대 두꺼비[", 1, true}, {"ggok", "꼭두각시[", 1, false},      {"wagat", "차원문[", 1, false},
        {"wabomb", "차원 졸개[", 9, true}, {"waFF", "차원 거대 괴수[", 2, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.code);
        Field(1, 1);
        Foe().name = Ally().name = "소환술사[03";
        EXPECT_NEAR(Use(Foe(), MakeSkill("sum-" + test.code, Rule::Self)), 1.5, 0.02);
        ASSERT_EQ(Enemy().size(), 1 + test.count);
        const Battler& summoned = Foe(test.front ? 0 : 1);
        EXPECT_EQ(summoned.name, test.name);
        EXPECT_EQ(summoned.hp, summoned.maxHp);

        Use(Ally(), MakeSkill("sum-" + test.code, Rule::Self));
        EXPECT_EQ(state.ally.size(), test.code == "cover" ? 2U : 1U);
        EXPECT_TRUE(Ally().isAlly);
        EXPECT_EQ(state.battlers.size(), state.ally.size() + Enemy().size());
    }
}

TEST_F(SummonTest, AFullSideOrAMissingRowSummonsNothing) {
    Field(1, 48);
    const BattlerPtr caster = Enemy()[0];
    for (const char* name : {"소환술사", "소환술사[x", "소환술사[4"}) {
        caster->name = name;
        EXPECT_EQ(Use(*caster, MakeSkill("sum-mg", Rule::Self)), 0);
    }
    EXPECT_EQ(Enemy().size(), 48U);
    Use(*caster, MakeSkill("sum-wabomb", Rule::Self));
    EXPECT_EQ(Enemy().size(), 50U);
}

TEST_F(SummonTest, SpecialEffectsSummonNothingWithoutTheirRow) {
    Field(1, 1);
    Game::tables.Parse("Enemy", "key\t");
    Use(Foe(), MakeSkill("callbell"));
    Use(Foe(), MakeSkill("liberation"));
    EXPECT_EQ(Enemy().size(), 1U);
    EXPECT_EQ(Ally().stun, 1) << "the rest of the effect still happens";
}

TEST_F(SummonTest, ARevivedFriendIsStillAFriend) {
    Field(1, 1);
    Use(Ally(), MakeSkill("ressr"));
    EXPECT_EQ(state.ally.size(), 1U) << "nobody has fallen yet";
    Use(Ally(), MakeSkill("callF"));
    LoseComrade();
    Use(Ally(), MakeSkill("ressr"));
    EXPECT_TRUE(IsSummonedFriend(Ally(1)));
}

}  // namespace
}  // namespace quorvane::Battle
