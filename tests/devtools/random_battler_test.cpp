/*
 * Checks the random battler generator by calling Battle::CreateRandomBattler with hand-made
 * DeveloperSettings and testing the result against the point totals, skill limits and classes
 * those settings call for. Results are random, so the tests state sums, bounds and exclusions
 * rather than exact battlers, and several repeat the draw. A null result means that the generator
 * gave up, which is why most tests assert the pointer before using it. MostClassPoints and
 * ClassPoints work as a pair: when both are equal, one class holds all the points.
 */
#include "devtools/random_battler.hpp"

#include <gmock/gmock.h>

#include "data/skill_list.hpp"
#include "data/table_files.hpp"
#include "dev_fixture.hpp"

namespace quorvane {
namespace {

using testing::ElementsAre;

class RandomBattlers : public DevToolsTest {
protected:
    // The highest of the eight class values. Set against ClassPoints it tells a spread from a
    // single class: 5 of 5 is one class, 3 of 5 is a mix.
    static int MostClassPoints(const Battler& battler) {
        return std::max({battler.warrior, battler.rogue, battler.hunter, battler.pyro, battler.cryo, battler.enhancer,
                         battler.curse, battler.holy});
    }
    static int ClassPoints(const Battler& battler) {
        return battler.warrior + battler.rogue + battler.hunter + battler.pyro + battler.cryo + battler.enhancer +
               battler.curse + battler.holy;
    }
};

TEST_F(RandomBattlers, AtLevelOneNothingIsSpreadButOneClassPointAndOneSkill) {
    const DeveloperSettings settings{.testRandomBattlerLevel = 1};
    for (int round = 0; round < 10; ++round) {
        const BattlerPtr battler = Battle::CreateRandomBattler(settings);
        ASSERT_TRUE(battler);
        // Converting to BaseStats takes just the six stats, so the name, skills and classes of the
        // battler play no part in the comparison.
        EXPECT_EQ(BaseStats(*battler), (BaseStats{1, 1, 1, 1, 1, 1}));
        EXPECT_EQ(ClassPoints(*battler), 1);
        // An upper bound, because a skill slot may stay empty when no skill fits it.
        EXPECT_LE(battler->skills.size(), 1U);
        EXPECT_EQ(battler->mainClass, Skill::Class::None) << "below 5 points there is no main class";
    }
}

TEST_F(RandomBattlers, StatPointsClassPointsAndSkillsFollowTheLevel) {
    const DeveloperSettings settings{.testRandomBattlerLevel = 30, .addStatPoint = 4, .weightStatPercent = 100};
    const BattlerPtr battler = Battle::CreateRandomBattler(settings);
    ASSERT_TRUE(battler);
    const BaseStats& stats = *battler;
    // Six stats start at 1, addStatPoint gives 4 and level 30 gives 2 * 30 - 2 = 58, so the sum is
    // 6 + 4 + 58 = 68.
    EXPECT_EQ(stats.strength + stats.dexterity + stats.intelligence + stats.constitution + stats.wisdom + stats.luck,
              6 + 4 + 2 * 30 - 2);
    // With a weight of 100 percent one stat takes all 62 points on top of its 1 and reaches 63.
    // The other five stay at 1, which again makes 68.
    EXPECT_EQ(
        std::max({stats.strength, stats.dexterity, stats.intelligence, stats.constitution, stats.wisdom, stats.luck}),
        1 + 4 + 2 * 30 - 2)
        << "every point goes to the favoured stat";
    EXPECT_EQ(ClassPoints(*battler), 5);
    EXPECT_LE(battler->skills.size(), 5U);
}

TEST_F(RandomBattlers, TheFifthSkillRuleLeavesASingleClassOfFivePoints) {
    const DeveloperSettings settings{.testRandomBattlerLevel = 30, .forceUse5thSkill = true};
    for (int round = 0; round < 10; ++round) {
        const BattlerPtr battler = Battle::CreateRandomBattler(settings);
        ASSERT_TRUE(battler);
        // The highest class and the total are both 5, so no point went to a second class, and the
        // main class can't be None.
        EXPECT_EQ(MostClassPoints(*battler), 5);
        EXPECT_EQ(ClassPoints(*battler), 5);
        EXPECT_NE(battler->mainClass, Skill::Class::None);
        // A class at 5 points isn't enough: one of the skills drawn must itself require class
        // level 5.
        EXPECT_TRUE(std::ranges::any_of(battler->skills, [](const std::string& code) {
            return SkillList::GetSkillData(code)->skillRequireClassLevel == 5;
        }));
    }
}

TEST_F(RandomBattlers, TheHealSetGivesOnlyHealAndTheSwitchesKeepSkillsOut) {
    const DeveloperSettings heal{.testRandomBattlerLevel = 40, .skillSet = Battle::TestSkill::Heal};
    // Level 40 leaves room for more than one skill, yet the heal set must give this single one and
    // not fill the other slots.
    EXPECT_THAT(Battle::CreateRandomBattler(heal)->skills, ElementsAre("힐"));

    const DeveloperSettings picky{.testRandomBattlerLevel = 50,
                                  .addSkillNumber = 6,
                                  .doNotDuplicateFirstLevelSkill = true,
                                  .doNotUseHiding = true,
                                  .doNotUseAttributeFlame = true,
                                  .doNotUseChiyuGido = true};
    for (int round = 0; round < 20; ++round) {
        const BattlerPtr battler = Battle::CreateRandomBattler(picky);
        ASSERT_TRUE(battler);
        // Counts the skills that require class level 1. The switch against first-level duplicates
        // allows one of them in the whole battler, not one for each class.
        int firstLevel = 0;
        for (const std::string& code : battler->skills) {
            EXPECT_THAT(code, testing::Not(testing::AnyOf("은신", "속성 부여 : 화염", "치유의 기도")));
            firstLevel += SkillList::GetSkillData(code)->skillRequireClassLevel == 1 ? 1 : 0;
        }
        EXPECT_LE(firstLevel, 1);
        // A set drops repeats, so equal sizes prove that no skill was drawn twice.
        const std::set<std::string> distinct(battler->skills.begin(), battler->skills.end());
        EXPECT_EQ(distinct.size(), battler->skills.size());
    }
}

TEST_F(RandomBattlers, ASkillTableWithNothingToOfferLeavesTheSlotsEmpty) {
    // The table keeps its header row and has no skills, so each draw comes up empty. The generator
    // must still return a battler instead of giving up.
    Game::tables.Parse("Skill", TsvToTableText("KoreanName\t클래스\t요구레벨\n"));
    const BattlerPtr battler = Battle::CreateRandomBattler(DeveloperSettings{.testRandomBattlerLevel = 20});
    ASSERT_TRUE(battler);
    EXPECT_TRUE(battler->skills.empty());
}

TEST_F(RandomBattlers, AWeakCharacterIsRedrawnAndTheCapEndsHopelessTries) {
    // Without jewels every character shows at least five signs of weakness and has low attack.
    const DeveloperSettings hopeless{.testRandomBattlerLevel = 10, .doNotWeirdCharacter = true};
    // Null is the expected result here: no redraw can pass the check, so the cap on tries has to
    // end the call.
    EXPECT_FALSE(Battle::CreateRandomBattler(hopeless));
    // The counters are shared by all attempts of a call, so the class draws run out about as soon as the attempts.
    EXPECT_TRUE(log.Take("무한 반복") || log.Take("캐릭터 생성 실패"));

    // The same level and the same check, but with full jewels: a character that passes can now be
    // found before the tries run out.
    const DeveloperSettings jewelled{
        .testRandomBattlerLevel = 10, .testJewel = Battle::TestJewel::FullStat, .doNotWeirdCharacter = true};
    EXPECT_TRUE(Battle::CreateRandomBattler(jewelled));
}

TEST_F(RandomBattlers, SlotsSixAndSevenAreCurseAndEnhancer) {
    // Two classes of at most five points: the one with five, if any, is the main class.
    const DeveloperSettings settings{.testRandomBattlerLevel = 30, .uniformlyClass = true, .forceUse5thSkill = true};
    std::set<Skill::Class> mains;
    // The loop is long so that each of the eight classes has ample chance to become the main one
    // at least once.
    for (int round = 0; round < 200; ++round) {
        const BattlerPtr battler = Battle::CreateRandomBattler(settings);
        ASSERT_TRUE(battler);
        mains.insert(battler->mainClass);
        if (battler->curse == 5) {
            EXPECT_EQ(battler->mainClass, Skill::Class::Curse);
        }
        if (battler->enhancer == 5) {
            EXPECT_EQ(battler->mainClass, Skill::Class::Enhancer);
        }
        // Warrior holds points without being the main class, so it has to be the second of the two
        // classes.
        if (battler->mainClass != Skill::Class::Warrior && battler->warrior >= 1) {
            EXPECT_EQ(battler->subClass, Skill::Class::Warrior);
        }
    }
    // Exactly eight: a class that never came up would make it fewer, and None beside all eight
    // would make it nine.
    EXPECT_EQ(mains.size(), 8U);
}

TEST_F(RandomBattlers, ARandomNameIsDrawnOnlyAmongThoseThatQualify) {
    // With no names, or none that qualify, the result is an empty text rather than an error. A
    // name is ruled out when it is empty or has "temporary" anywhere in it, as "a temporary"
    // shows.
    EXPECT_EQ(Battle::DrawQualifyingName({}), "");
    EXPECT_EQ(Battle::DrawQualifyingName({"", "temporary 1", "a temporary"}), "");
    for (int round = 0; round < 10; ++round) {
        EXPECT_EQ(Battle::DrawQualifyingName({"temporary", "", "3 (12)", "temporary2"}), "3 (12)");
    }
}

}  // namespace
}  // namespace quorvane
