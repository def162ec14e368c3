/*
 * Sets up test battles from the developer settings and checks the sides, the records beside them
 * and the start itself. Battle::TestSet fills both from configured characters or enemy names, and
 * StartTestBattle begins the fight after a delay that the tests pass with Battle::Update. The
 * skill test functions step through the rows of the skill table and put one skill at a time into
 * the settings. All of this works on shared state, so the order of calls within a test matters.
 */
#include "devtools/test_battle.hpp"

#include <gmock/gmock.h>

#include "battle/battler.hpp"
#include "battle/lifecycle.hpp"
#include "battle/pacing.hpp"
#include "data/character.hpp"
#include "data/enemy_db.hpp"
#include "data/skill_list.hpp"
#include "dev_fixture.hpp"

namespace quorvane {
namespace {

using Battle::state;
using Battle::test;
using testing::ElementsAre;

class TestBattles : public DevToolsTest {
protected:
    // A character with 5 warrior points and only the skills given. The settings hold it by
    // pointer, so a function that changes the settings can change this very object.
    static CharacterPtr Fighter(int level, std::vector<std::string> skills = {}) {
        auto character = std::make_shared<Character>();
        character->name = "Tester";
        character->level = level;
        character->InitStat();
        character->warrior = 5;
        character->skills = std::move(skills);
        return character;
    }

    // The shared settings by reference: StartTestBattle takes no argument, so changes made here
    // are how a test reaches it.
    static DeveloperSettings& Settings() { return quorvane::DevTools::Settings(); }

    // A started battle runs on as routines. Stopping them here keeps them from going on into the
    // next test.
    ~TestBattles() override { Battle::StopRoutines(); }
    // Declaring the copy constructor, even as deleted, takes away the implicit default one, which
    // the test framework needs to create the fixture.
    TestBattles() = default;
    TestBattles(const TestBattles&) = delete;
    TestBattles& operator=(const TestBattles&) = delete;
};

TEST_F(TestBattles, ConfiguredSidesGiveSeparateBattlersForTheSideAndTheRecord) {
    Settings().testAlly = {Fighter(5), Fighter(7)};
    Settings().testEnemy = {Fighter(9)};
    Battle::TestSet(Settings());
    ASSERT_EQ(state.ally.size(), 2U);
    ASSERT_EQ(test.allyRecord.size(), 2U);
    for (std::size_t place = 0; place < 2; ++place) {
        // Different objects with the same level: what a fight does to a battler on the side must
        // not alter its record.
        EXPECT_NE(state.ally[place], test.allyRecord[place]);
        EXPECT_EQ(state.ally[place]->level, test.allyRecord[place]->level);
    }
    EXPECT_EQ(state.ally[1]->level, 7);
    ASSERT_EQ(Battle::Enemy().size(), 1U);
    EXPECT_NE(Battle::Enemy()[0], test.enemyRecord[0]);
}

TEST_F(TestBattles, EnemyNamesShareTheirBattlersWithTheRecordAndUnknownNamesAreLeftOut) {
    Settings().specificEnemy = {"도랑 슬라임", "No Such Beast", "역병 쥐", "시체 까마귀"};
    Settings().testEnemy = {Fighter(3)};
    Battle::TestSet(Settings());
    EXPECT_TRUE(log.Take("No Such Beast"));
    // Three of the four names are known, and the configured level 3 fighter isn't added: names
    // take the place of testEnemy.
    ASSERT_EQ(Battle::Enemy().size(), 3U);
    // This compares pointers, so the record holds the very battlers that fight, unlike a side made
    // from configured characters.
    EXPECT_EQ(test.enemyRecord, Battle::Enemy());
    EXPECT_EQ(Battle::Enemy()[0]->name, Battler(*EnemyDB::GetData("도랑 슬라임")).name);
    for (const BattlerPtr& enemy : Battle::Enemy()) {
        EXPECT_EQ(enemy->useSkillEfficient, Character::UseSkillEfficient::Efficient);
    }
}

TEST_F(TestBattles, ANewTestSetStartsWithEmptyRecords) {
    Settings().testAlly = {Fighter(5)};
    Settings().testEnemy = {Fighter(6)};
    Battle::TestSet(Settings());
    // As the set-up does before each test battle, the sides are emptied first.
    Battle::ClearCharacterList();
    Battle::TestSet(Settings());
    // One member and not two: the second set-up must not add to the records of the first.
    EXPECT_EQ(test.allyRecord.size(), 1U);
    EXPECT_EQ(test.enemyRecord.size(), 1U);
}

TEST_F(TestBattles, ATestBattleWithAnEmptySideDoesNotStart) {
    Settings().testAlly = {Fighter(5)};
    Battle::StartTestBattle();
    EXPECT_TRUE(log.Take("A test battle needs a battler on each side"));
    // Longer than the 1.6 s that suffices below, so a battle that was merely late would have begun
    // by now.
    Battle::Update(2);
    EXPECT_FALSE(state.battling);

    // The ally from above is still in the settings, so only the missing side has to be added.
    Settings().testEnemy = {Fighter(5)};
    Battle::StartTestBattle();
    Battle::Update(1.6F);
    EXPECT_TRUE(state.battling);
    EXPECT_TRUE(state.testBattle);
    EXPECT_THAT(test.allySkillsDataString, ElementsAre(""));
}

TEST_F(TestBattles, TheSkillsTextsListEachRecordMembersCodes) {
    Settings().testAlly = {Fighter(30, {"힐", "가르기"})};
    Settings().testEnemy = {Fighter(30)};
    Battle::TestSet(Settings());
    Battle::WriteSkillsDataStrings();
    // A slash follows each code, the last one included, and a member without skills still has its
    // own, empty entry.
    EXPECT_THAT(test.allySkillsDataString, ElementsAre("힐/가르기/"));
    EXPECT_THAT(test.enemySkillsDataString, ElementsAre(""));
}

TEST_F(TestBattles, SkillTestSteppingWrapsPastTheHeaderRow) {
    // The count includes the header in row 0, so the valid indexes run from 1 to rows - 1.
    // Stepping on from the last row gives 1, and stepping back from 1 gives the last row.
    const int rows = Game::skillListDB.LineSize();
    test.testSkillIndex = rows - 1;
    Battle::SkillTestBattle();
    EXPECT_EQ(test.testSkillIndex, 1);
    Battle::SkillTextBattlePrev();
    EXPECT_EQ(test.testSkillIndex, rows - 1);
    Battle::SkillTextBattlePrev();
    EXPECT_EQ(test.testSkillIndex, rows - 2);

    Settings().testAlly = {Fighter(5, {"가르기", "힐"})};
    Settings().testEnemy = {Fighter(5)};
    test.testSkillIndex = 1;
    Battle::TestSkillSetting(Settings());
    const std::string& first = Game::skillListDB.Cell(1, 0);
    // The two skills of the ally are replaced, not extended: each side is left with just the code
    // in the first column of row 1.
    EXPECT_THAT(Settings().testAlly[0]->skills, ElementsAre(first));
    EXPECT_THAT(Settings().testEnemy[0]->skills, ElementsAre(first));
}

}  // namespace
}  // namespace quorvane
