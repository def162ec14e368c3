/*
 * Drives the battle simulation's bookkeeping without fighting: the tests empty one side by hand
 * and call Battle::HandleFixCondition, which then counts streaks, replaces battlers and writes CSV
 * lines. The sides that fight are in Battle::state, while Battle::test keeps the records and win
 * counters, and both are shared with the code under test. The fixture fills them through AllyReset
 * and EnemyReset before each test. The remaining tests call the CSV and summary writers directly.
 */
#include "devtools/simulation.hpp"

#include <gmock/gmock.h>

#include "battle/battler.hpp"
#include "data/character.hpp"
#include "dev_fixture.hpp"
#include "devtools/test_battle.hpp"
#include "platform/files.hpp"
#include "support/temporary_folder.hpp"

namespace quorvane {
namespace {

using Battle::state;
using Battle::test;
using testing::ElementsAre;
using testing::HasSubstr;

// Splits a line at its commas and leaves out whatever follows the last one. "a,,b," gives "a", ""
// and "b", with start at 5, the length of the line. "a,b" would leave start at 2 of 3 and fail the
// check. Quoted cells aren't handled.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
        cells.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    EXPECT_EQ(start, line.size()) << "every cell is followed by a comma";
    return cells;
}

class Simulation : public DevToolsTest {
protected:
    // The settings must be complete before the two resets, which read the level and the party size
    // from them to draw the first battlers.
    Simulation() {
        settings.testRandomBattlerLevel = 5;
        settings.partyMemberCount = 1;
        settings.saveResult = true;
        // The name has no extension: the writer adds ".csv", and Written() reads the file under
        // that full name.
        settings.fileName = (folder.Path() / "streaks").string();
        Battle::AllyReset(settings);
        Battle::EnemyReset(settings);
    }

    /// As a battle leaves the sides: the loser's is empty, and the enemies' absent when they lost.
    void AlliesWin() {
        state.enemy.reset();
        Battle::HandleFixCondition(settings);
    }
    // The handler is given only the settings, so it learns who won from which side of the state is
    // empty. Exactly one side may be emptied before each call.
    void EnemiesWin() {
        state.ally.clear();
        Battle::HandleFixCondition(settings);
    }

    // The finished lines of the CSV file. A file that doesn't exist gives no lines, and text
    // without a closing newline isn't counted.
    [[nodiscard]] std::vector<std::string> Written() const {
        const std::string text = ReadFile(folder.Path() / "streaks.csv").value_or("");
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    TemporaryFolder folder;
    DeveloperSettings settings;
};

TEST_F(Simulation, NotFixedMakesBothSidesNewAndKeepsNoStreak) {
    settings.saveResult = false;
    for (int battle = 0; battle < 3; ++battle) {
        // Holding the old pointers keeps both battlers alive. A new one therefore can't be given
        // the same address and pass for the old one below.
        const BattlerPtr ally = test.allyRecord.at(0);
        const BattlerPtr enemy = test.enemyRecord.at(0);
        // Allies win battles 0 and 2 and enemies win battle 1, so both outcomes are tried.
        battle % 2 == 0 ? AlliesWin() : EnemiesWin();
        EXPECT_NE(test.allyRecord.at(0), ally);
        EXPECT_NE(test.enemyRecord.at(0), enemy);
        EXPECT_EQ(state.ally.size(), 1U);
        EXPECT_EQ(test.allyWin + test.enemyWin, 0);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "streaks.csv"));
}

TEST_F(Simulation, AWinningStreakThatBreaksIsWrittenAndTheLosersReplaced) {
    settings.fixCondition = Battle::FixCondition::WinningFixed;
    settings.recordStreak = 3;
    settings.streakMax = 100;
    const BattlerPtr champion = test.allyRecord.at(0);
    for (int win = 1; win <= 3; ++win) {
        AlliesWin();
        EXPECT_EQ(test.allyWin, win);
        EXPECT_EQ(test.allyRecord.at(0), champion) << "the winner stays";
        EXPECT_EQ(state.ally.at(0), champion) << "and fights as its record";
    }
    // A streak is written when it ends, not when it reaches recordStreak: after three wins the
    // file is still empty.
    EXPECT_TRUE(Written().empty());
    EnemiesWin();
    EXPECT_TRUE(log.Take("3연승깨짐!!\n"));
    ASSERT_EQ(Written().size(), 1U);
    EXPECT_EQ(Cells(Written()[0]).back(), "3");
    // Cell 0 is the level and cell 1 the strength. The line must describe the champion that just
    // lost, not the battler that has taken its place.
    EXPECT_EQ(Cells(Written()[0]).at(1), std::to_string(champion->strength));
    EXPECT_NE(test.allyRecord.at(0), champion);
    EXPECT_EQ(test.allyWin, 0);
    // The battle that ends one streak is already the first win of the other side's.
    EXPECT_EQ(test.enemyWin, 1);
}

TEST_F(Simulation, AWinnerThatReachesTheMostWinsIsWrittenAndReplaced) {
    settings.fixCondition = Battle::FixCondition::WinningFixed;
    // Far above streakMax, so the line written below can only come from reaching the maximum.
    settings.recordStreak = 100;
    settings.streakMax = 5;
    const BattlerPtr champion = test.allyRecord.at(0);
    for (int win = 1; win <= 4; ++win) {
        AlliesWin();
    }
    // Four wins are one short of the maximum, so the champion is still in place. The fifth win
    // writes it, replaces it and sets the counter back to 0.
    EXPECT_EQ(test.allyRecord.at(0), champion);
    AlliesWin();
    EXPECT_TRUE(log.Take("3000연승.. 리셋"));
    ASSERT_EQ(Written().size(), 1U);
    EXPECT_EQ(Cells(Written()[0]).back(), "5");
    EXPECT_NE(test.allyRecord.at(0), champion);
    EXPECT_EQ(test.allyWin, 0);
}

TEST_F(Simulation, TheLoserStaysUntilItHasLostOftenEnough) {
    settings.fixCondition = Battle::FixCondition::LosingFixed;
    settings.recordStreak = 2;
    const BattlerPtr underdog = test.enemyRecord.at(0);
    AlliesWin();
    EXPECT_EQ(test.enemyRecord.at(0), underdog);
    // With the loser fixed, a side's counter holds its defeats in a row: a win of the allies
    // raises enemyWin.
    EXPECT_EQ(test.enemyWin, 1);
    AlliesWin();
    EXPECT_TRUE(log.Take("2연패, 기록 후 리셋"));
    EXPECT_EQ(Cells(Written().at(0)).back(), "2");
    EXPECT_NE(test.enemyRecord.at(0), underdog);
    EXPECT_EQ(test.allyWin + test.enemyWin, 0);

    // Records of different sizes: both sides are new and the streaks stay.
    test.enemyWin = 1;
    // Two records now face one. Had this counted as a defeat, enemyWin would have gone from 1 to
    // 2, been written and been reset. Instead it stays at 1, and the allies are drawn anew at the
    // party size of 1.
    test.allyRecord.push_back(test.allyRecord.at(0));
    AlliesWin();
    EXPECT_EQ(test.enemyWin, 1);
    EXPECT_EQ(test.allyRecord.size(), 1U);
}

TEST_F(Simulation, AGeneratorThatGivesUpCountsAsARefusedTry) {
    // Four class points can never make five in one class: every call gives up after its class spreads.
    settings.testRandomBattlerLevel = 30;
    // Level 30 gives 5 class points and this takes one away, which leaves the 4 that can't meet
    // the fifth-skill rule.
    settings.addSkillPoint = -1;
    settings.forceUse5thSkill = true;
    // The constructor had already filled this side, so the empty lists below also show that a
    // failed reset doesn't keep the earlier battlers.
    Battle::AllyReset(settings);
    EXPECT_TRUE(state.ally.empty());
    EXPECT_TRUE(test.allyRecord.empty());
    EXPECT_TRUE(log.Take("아군 생성 실패"));
    EXPECT_TRUE(log.Take("reinvest 무한 반복"));
}

TEST_F(Simulation, NoTwoMembersShareAMainClassWhenAsked) {
    // Below 5 class points nobody has a main class, so only the first member is ever accepted.
    settings.partyMemberCount = 3;
    settings.doNotDuplicateClass = true;
    Battle::EnemyReset(settings);
    // Every candidate after the first has the main class None too and counts as a duplicate. The
    // side ends with 1 of the 3 members asked for: what was accepted stays, and the failure is
    // logged.
    EXPECT_EQ(test.enemyRecord.size(), 1U);
    EXPECT_EQ(Battle::Enemy().size(), 1U);
    EXPECT_TRUE(log.Take("적군 생성 실패"));
}

TEST_F(Simulation, ACsvLineHas48CellsAMemberAndTheStreak) {
    const CharacterPtr first = std::make_shared<Character>();
    first->level = 12;
    first->InitStat();
    first->strength = 7;
    first->race = Character::Race::DarkElf;
    first->curse = 3;
    first->enhancer = 2;
    first->talentList = {Talent::FirstAttackDamage30};
    // Two battlers made from the same character, so the jewels put on the first don't show up on
    // the second.
    const Battlers team{MakeBattler(*first), MakeBattler(*first)};
    team[1]->jewel1 = std::make_shared<Equipment>();
    for (EquipmentPtr* socket :
         {&team[0]->jewel1, &team[0]->jewel2, &team[0]->jewel3, &team[0]->jewel4, &team[0]->jewel5, &team[0]->jewel6}) {
        *socket = std::make_shared<Equipment>();
        (*socket)->maxHp = 100;
        (*socket)->evade = static_cast<double>(4.2F);
    }
    const std::vector<std::string> cells = Cells(Battle::ToCsv(team, 7, {"힐/가르기/", "x/"}));
    // Each member takes 16 cells of level, stats, race and classes, 16 jewel sums, 12 skills and 4
    // talents, which makes 48. Two members and the streak give 2 * 48 + 1 = 97.
    ASSERT_EQ(cells.size(), 97U);
    EXPECT_THAT(std::vector(cells.begin(), cells.begin() + 16),
                ElementsAre("12", "7", "1", "1", "1", "1", "1", "DarkElf", "0", "0", "0", "0", "0", "2", "3", "0"));
    EXPECT_EQ(cells[16], "600") << "MaxHp over six jewels";
    // Six single-precision 4.2 add up to a float that no shorter text reads back as: "25.2" would be another double.
    EXPECT_EQ(cells[20], "25.200000762939453") << "Evade, in its shortest form";
    EXPECT_THAT(std::vector(cells.begin() + 32, cells.begin() + 35), ElementsAre("힐", "가르기", ""));
    // Two of the twelve skill cells are filled and the other ten stay empty, so the columns after
    // them keep their places.
    EXPECT_EQ(std::count(cells.begin() + 32, cells.begin() + 44, ""), 10);
    EXPECT_THAT(std::vector(cells.begin() + 44, cells.begin() + 48), ElementsAre("FirstAttackDamage30", "", "", ""));
    // The second member wears one jewel of five missing: all sixteen sums are 0.
    EXPECT_EQ(std::count(cells.begin() + 48 + 16, cells.begin() + 48 + 32, "0"), 16);
    EXPECT_EQ(cells[48 + 32], "x");
    EXPECT_EQ(cells[96], "7");
}

TEST_F(Simulation, AFileThatCannotBeWrittenIsTriedFiveTimesWithGrowingWaits) {
    std::vector<std::chrono::milliseconds> waits;
    // Stands in for the real sleep and notes each wait, so the test doesn't spend the 19 seconds
    // they add up to.
    const auto sleep = [&](std::chrono::milliseconds wait) { waits.push_back(wait); };
    EXPECT_FALSE(Battle::AppendCsvLine(folder.Path() / "missing" / "x.csv", "1,", sleep));
    using std::chrono::milliseconds;
    // Five tries have four waits between them: after the last failure the call returns false at
    // once.
    EXPECT_THAT(waits, ElementsAre(milliseconds{1000}, milliseconds{3000}, milliseconds{5000}, milliseconds{10000}));

    waits.clear();
    EXPECT_TRUE(Battle::AppendCsvLine(folder.Path() / "x.csv", "1,", sleep));
    EXPECT_TRUE(Battle::AppendCsvLine(folder.Path() / "x.csv", "2,", sleep));
    EXPECT_TRUE(waits.empty());
    // The second call adds to the file instead of replacing it, and each line gets its newline
    // from the writer.
    EXPECT_EQ(ReadFile(folder.Path() / "x.csv"), "1,\n2,\n");
}

TEST_F(Simulation, TheSummaryOfAMemberNamesItsStatsSkillsAndClasses) {
    Character character;
    character.InitStat();
    // Luck and holy get values of their own, so the full text below shows that each lands behind
    // its own label.
    character.luck = 4;
    character.holy = 5;
    const Battler member(character);
    EXPECT_EQ(
        Battle::MemberSummary(member, false, "힐/"),
        "힘 : 1 민첩 : 1 콘 : 1 럭 : 4 인트 : 1 위즈 : 1 종족 : Human\n스킬 : 힐/\n\n전사 : 0 도적 : 0 사냥꾼 : 0 "
        "화염 : 0냉기 : 0 강화 : 0 저주 : 0 신성 : 5");
    // The flag adds one more line break between the skills and the classes: three here against two
    // above.
    EXPECT_THAT(Battle::MemberSummary(member, true, ""), HasSubstr("\n스킬 : \n\n\n전사 : 0"));
}

}  // namespace
}  // namespace quorvane
