/*
 * Checks how skills are built from table rows and effect texts, which ones a random draw may
 * return, and how top tier skills are counted. The tests on the fixture begin with the tables
 * SmallTables loads, and two of them replace the skill table with Load for their own rows. The
 * effect tests need no table, since they hand their text straight to a fresh Skill.
 */
#include <set>

#include "data/skill_rules.hpp"
#include "small_tables.hpp"

namespace quorvane {
namespace {

using testing::ElementsAre;
using Skills = SmallTables;

Skill WithEffects(std::string_view text) {
    Skill skill;
    skill.ParseEffects(text);
    return skill;
}

TEST_F(Skills, AreBuiltFromTheirRow) {
    // The row of slash says "Cuts [foe]". With foe echoed as {foe}, the explanation below proves
    // that the bracketed word was looked up as a language key.
    EchoTexts("foe");
    const SkillPtr slash = SkillList::GetSkillData("slash");
    EXPECT_EQ(slash->name, "slash");
    EXPECT_EQ(slash->code, "베기");
    EXPECT_EQ(slash->GetNameLanguage(), "Slash");
    EXPECT_EQ(slash->GetExplanationLanguage(), "Cuts {foe}");
    EXPECT_EQ(slash->cooldown, 2);
    EXPECT_EQ(slash->needMana, 15);
    EXPECT_EQ(slash->skillClass, Skill::Class::Warrior);
    EXPECT_EQ(slash->target, Skill::SkillTarget::BackEnemy);
    EXPECT_EQ(slash->effect, Skill::SkillEffect::Wind);
    EXPECT_EQ(slash->damagePercent, 150);

    // The row of bite ends before its target cell and still reads as Targetted, while the "-" in
    // the row of rest reads as None.
    EXPECT_EQ(SkillList::GetSkillData("bite")->skillClass, Skill::Class::ForMonster);
    EXPECT_EQ(SkillList::GetSkillData("bite")->target, Skill::SkillTarget::Targetted);
    EXPECT_EQ(SkillList::GetSkillData("breath")->skillClass, Skill::Class::Pyromancer);
    EXPECT_EQ(SkillList::GetSkillData("rest")->skillClass, Skill::Class::None);
    EXPECT_EQ(SkillList::GetSkillData("rest")->target, Skill::SkillTarget::None);
    EXPECT_EQ(SkillList::GetSkillData(" "), nullptr);
    EXPECT_EQ(SkillList::GetSkillData("unknown"), nullptr);
}

TEST(SkillEffects, LaterPartsOverwriteEarlierOnes) {
    // The parts are read from left to right: d-150 replaces d-1, and drain replaces ignite. The
    // surplus 7, the empty part and what-3 raise no error.
    const Skill skill = WithEffects("d-1/d-150-7//what-3/ignite/drain-9/sum-wolf/setcool-2");
    EXPECT_EQ(skill.damagePercent, 150);
    EXPECT_EQ(skill.specialEffect, "drain");
    EXPECT_EQ(skill.summon, "wolf");
    EXPECT_EQ(skill.setCooldown, "2");
    // The part division brings its own turn requirement of 2, so whichever of division and rqt
    // comes last decides.
    EXPECT_EQ(WithEffects("rqt-3/division").requireTurn, 2);
    EXPECT_EQ(WithEffects("division/rqt-3/ignite").requireTurn, 3);
    for (const char* text : {"d", "sum", "d-x", "d--5"}) {
        EXPECT_THROW(WithEffects(text), DataError) << text;
    }
}

TEST_F(Skills, RandomDrawsRespectClassesPointsAndLevel) {
    // Collects the names of 60 draws in a sorted set, so the expected names below must stand in
    // alphabetical order. Each draw is dereferenced at once and must therefore find a skill.
    const auto drawn = [](int level, std::vector<Skill::Class> classes, int warriorPoints) {
        std::set<std::string> codes;
        for (int draw = 0; draw < 60; ++draw) {
            codes.insert(SkillList::RandomSkill(level, classes, {warriorPoints, 5, 5, 5})->name);
        }
        return codes;
    };
    // The skill cleave has 3 in its level column. It is drawn at level 10 with 3 warrior points,
    // but drops out at level 9 or with 2 points.
    Game::level3SkillUnlock = 10;
    EXPECT_THAT(drawn(10, {Skill::Class::Warrior}, 3), ElementsAre("cleave", "rest", "slash"));
    EXPECT_THAT(drawn(9, {Skill::Class::Warrior}, 3), ElementsAre("rest", "slash"));
    EXPECT_THAT(drawn(10, {Skill::Class::Warrior}, 2), ElementsAre("rest", "slash"));
    // The skill breath is a Pyromancer skill too, yet it is never among the draws, because its
    // class cell marks it as a monster's.
    EXPECT_THAT(drawn(10, {Skill::Class::Pyromancer}, 3), ElementsAre("rest"));

    Load("Skill", "code|클래스|요구레벨\nbite|몹전용");
    EXPECT_EQ(SkillList::RandomSkill(50, PlayerClasses, {}), nullptr);
}

TEST_F(Skills, OnlyACreationStoneOpensTheTopTierAndOnlyForOneSkill) {
    Load("Skill", R"(
code|KoreanName|EnglishName|JapaneseName|ChineseName|SpanishName|쿨다운|마나소모|클래스|trail|스킬효과|요구레벨|타겟|icon|sound|스킬설명|EnglishDesc|JapaneseDesc|ChineseDesc|SpanishDesc
smite|강타|Smite||||||전사|||5
cleave|가르기|Cleave||||||전사|||3
)");
    // Repeats count again and an unknown code counts nothing: smite twice makes 2, while cleave,
    // at level 3, and gone add 0.
    const std::vector<std::string> codes{"smite", "cleave", "gone", "smite"};
    EXPECT_EQ(SkillRules::CountTopTierSkills(codes), 2);
    EXPECT_TRUE(SkillRules::IsTopTier(*SkillList::GetSkillData("smite")));
    EXPECT_FALSE(SkillRules::IsTopTier(*SkillList::GetSkillData("cleave")));

    Character character;
    EXPECT_EQ(SkillRules::MostTopTierSkills(character), 0);
    character.isCreateStone = true;
    EXPECT_EQ(SkillRules::MostTopTierSkills(character), 1);
}

}  // namespace
}  // namespace quorvane
