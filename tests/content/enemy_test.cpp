/*
 * Checks the tables of enemies, stages, bosses and raids, and the tunables for the tower and the
 * helpers, against each other and against the sprites. Enemies are mostly built through the game's
 * own reader and then compared with the raw cells, so that text which the reader drops or misreads
 * shows up. Stage and boss rows are looked up by their code, which has to equal the row number.
 * Row 0 of each table is its header, so loops start at 1 and counts subtract one.
 */
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/content_tables.hpp"

namespace quorvane {
namespace {

using Grade = Character::MonsterGrade;

constexpr int DungeonFloors = 10;

const EnemyDB& Enemies() {
    return Content().enemyDB;
}

CharacterPtr Monster(std::string_view name) {
    return EnemyDB::GetData(name, false, Content());
}

const std::string& TunableText(const std::string& key) {
    return Content().variousDataDB.GetData(key);
}

/// The reader leaves out an entry that names no enemy, so the waves must be as long as their text.
void ExpectWholeWaves(const std::vector<Wave>& waves, const std::string& text) {
    // Slashes part the waves and commas the monsters in a wave: "a,b/c" must give two waves, of
    // two and one.
    const auto texts = Split(text, "/");
    // A failed assertion leaves only this helper, and its caller carries on with its own checks.
    ASSERT_EQ(waves.size(), texts.size()) << text;
    for (std::size_t index = 0; index < waves.size(); ++index) {
        EXPECT_EQ(waves[index].size(), Split(texts[index], ",").size()) << text;
        EXPECT_LE(waves[index].size(), 5U) << "more than the preview shows: " << text;
    }
}

// Serves both the boss and the raid table, which share their columns. Each row is named after its
// boss, and that name is also the boss's key in the enemy table.
void ExpectBossRows(const NamedBattleTable& table, int count) {
    ASSERT_EQ(table.LineSize() - 1, count);
    for (int row = 1; row <= count; ++row) {
        const std::string& name = table.Cell(row, 0);
        SCOPED_TRACE(name);
        EXPECT_EQ(table.Int(row, "code"), row);
        EXPECT_EQ(table.Cell(row, "KoreanName"), name);
        const auto waves = table.GetBossStageMonsterData(std::to_string(row), Content());
        ExpectWholeWaves(waves, table.Cell(row, "적"));
        // The cell is cut at commas only, so a boss written as "boss/other" stays joined to its
        // neighbour and is not found.
        EXPECT_THAT(Split(table.Cell(row, "적"), ","), testing::Contains(name)) << "one wave, with the boss in it";
        EXPECT_EQ(Monster(name)->monsterGrade, Grade::Boss);
        EXPECT_EQ(Monster(name)->level, table.Int(row, "level"));
        // The translated names are held in both tables, so a change in one has to be made in the
        // other.
        for (const std::string_view column : TranslatedNameColumns) {
            EXPECT_EQ(table.Cell(row, column), Enemies().Cell(Enemies().SearchData(name), column));
        }
    }
}

TEST(EnemyTable, EveryRowIsWhole) {
    std::set<std::string> keys;
    std::set<std::string> codes;
    for (int row = 1; row < Enemies().LineSize(); ++row) {
        const std::string& key = Enemies().Cell(row, 0);
        SCOPED_TRACE(key);
        const CharacterPtr enemy = Monster(key);
        ASSERT_TRUE(enemy);
        EXPECT_EQ(enemy->name, key);
        EXPECT_FALSE(key.starts_with('c'));
        EXPECT_TRUE(keys.insert(key).second);
        EXPECT_TRUE(codes.insert(Enemies().Cell(row, "code")).second);
        EXPECT_TRUE(HasSprite("Face/" + enemy->face)) << enemy->face;
        // The two must agree both ways: an enemy without a grade has a random name, and one with a
        // grade has its own.
        EXPECT_EQ(enemy->monsterGrade == Grade::None, enemy->HasRandomName());
        // Only the text "N" may give no race, so a cell with other text that ends up as None fails
        // here.
        EXPECT_EQ(enemy->race == Character::Race::None, Enemies().Cell(row, "종족") == "N");
        for (const std::string_view column : TranslatedNameColumns) {
            EXPECT_NE(Enemies().Cell(row, column), "") << column;
        }
        for (const std::string& skill : enemy->skills) {
            EXPECT_TRUE(Content().skillListDB.FindRow(skill)) << skill;
        }
        for (const std::string& trait : SplitNonEmpty(enemy->monsterSpecialData, ",")) {
            // A trait is either the name of a talent or one of the forms below, a stat with a
            // number such as "방어:30" or an immunity such as "기절면역". The pattern has to match the
            // whole trait.
            if (!ParseEnum<Talent>(trait)) {
                EXPECT_THAT(trait,
                            testing::MatchesRegex("(효저|효적|마법방어|방어|회피):[0-9]+|(기절|침묵|혼란|도발)면역"));
                EXPECT_EQ(enemy->monsterGrade, Grade::Boss) << trait << " works for bosses only";
            }
        }
    }
}

TEST(EnemyTable, EveryMonsterSkillHasAUser) {
    std::set<std::string> used;
    for (const std::string& cell : FilledCells(Enemies(), "스킬")) {
        const auto skills = Split(cell, ",");
        used.insert(skills.begin(), skills.end());
    }
    const SkillList& skills = Content().skillListDB;
    for (int row = 1; row < skills.LineSize(); ++row) {
        // Only skills of the monsters' own class "몹전용" need a user; the first half of the
        // condition lets the others pass.
        EXPECT_TRUE(skills.Cell(row, "클래스") != "몹전용" || used.contains(skills.Cell(row, 0)))
            << skills.Cell(row, 0);
    }
}

TEST(EnemyTable, HasTheRowsThatTheGameNames) {
    constexpr std::string_view Named =
        "전사 루,고블린 싸움꾼,마법 하피,벽,리자드맨 궁수,리자드맨 힐러,바람늑대,궤짝,빛나는 궤짝,강철 궤짝,"
        "빛나는 황금 궤짝,기사,그림 리퍼,바람도적,되살아난 해골,장애물[,마법걸린 인형,둠,거대 "
        "두꺼비[,꼭두각시[,차원문[,"
        "차원 졸개[,차원 거대 괴수[,궁병,해방된 파프니르[";
    // The literals above join without a separator, so "거대 " and "두꺼비[" form one name. A closing
    // "[" belongs to the name that is looked up.
    for (const std::string& name : Split(Named, ",")) {
        EXPECT_TRUE(Enemies().FindRow(name)) << name;
    }
    for (const char* name :
         {"보석 골렘", "거대 미믹", "마녀 사미라", "마법 인형", "소환술사", "마력 골렘", "마력 임프"}) {
        // Starts again at 0 for each monster, and every floor must be higher than the one before,
        // so two floors of equal level fail.
        int level = 0;
        for (int floor = 1; floor <= DungeonFloors; ++floor) {
            const CharacterPtr monster = Monster(fmt::format("{}[{}", name, floor));
            EXPECT_GT(monster->level, level) << monster->name;
            level = monster->level;
        }
    }
}

TEST(EnemyTable, SixtyRivalTeamsRiseInLevel) {
    int level = 0;
    // Sixty teams of five make 300 rivals, numbered straight through. The level may stay the same
    // from one to the next but not drop, within a team as well as between teams.
    for (int number = 1; number <= 300; ++number) {
        const CharacterPtr rival = EnemyDB::GetDataCode(fmt::format("ar1-{}", number), Content());
        EXPECT_GE(rival->level, level) << number;
        EXPECT_FALSE(rival->skills.empty()) << number;
        level = rival->level;
    }
}

TEST(EnemyTable, TheLabyrinthHasEnoughToDrawFrom) {
    struct Pool {
        Grade grade;
        int minLevel, maxLevel;
    };
    for (const Pool pool : {Pool{Grade::NormalMonster, 10, 20}, Pool{Grade::Elite, 10, 20}, Pool{Grade::Elite, 15, 30},
                            Pool{Grade::Named, 15, 30}, Pool{Grade::Named, 20, 40}}) {
        int count = 0;
        for (int row = 1; row < Enemies().LineSize(); ++row) {
            const int level = Enemies().Int(row, "레벨");
            // Both ends of the level range count, and monsters that the random draw leaves out do
            // not.
            if (EnemyDB::WhatGrade(Enemies().Cell(row, "등급")) == pool.grade && level >= pool.minLevel &&
                level <= pool.maxLevel && !EnemyDB::RandomMonsterExcept(Enemies().Cell(row, 0))) {
                EXPECT_NE(Enemies().Cell(row, "기본공격"), "안함") << Enemies().Cell(row, 0);
                ++count;
            }
        }
        // At least four monsters have to be left in each pool.
        EXPECT_GT(count, 3) << static_cast<int>(pool.grade) << " from level " << pool.minLevel;
    }
}

TEST(StageTable, StagesFillTheirGroupsWithAWideBestiary) {
    const Stage& stages = Content().stageDB;
    ASSERT_EQ(stages.LineSize() - 1, Tunable("StageMax"));
    std::map<int, int> lastStages;
    std::set<std::string> faces;
    for (int row = 1; row < stages.LineSize(); ++row) {
        const std::string code = std::to_string(row);
        // The lookups below pass the row number as the code, so the test stops at the first row
        // where they differ.
        ASSERT_EQ(stages.Cell(row, "code"), code);
        EXPECT_GT(stages.GetStageFirstClearReward(code), 0);
        // Row 1 has only the header before it, so it is let through without a comparison.
        EXPECT_TRUE(row == 1 || stages.Int(row, "level") >= stages.Int(row - 1, "level")) << row;
        // Later rows overwrite earlier ones, so the last row of each group remains. The "stg"
        // tunables are compared with it below.
        lastStages[stages.Int(row, "group")] = row;
        const auto waves = stages.GetStageMonsterData(code, Content());
        ExpectWholeWaves(waves, stages.Cell(row, "적"));
        for (const Wave& wave : waves) {
            for (const CharacterPtr& monster : wave) {
                faces.insert(monster->face);
            }
        }
    }
    EXPECT_EQ(std::ssize(lastStages), Tunable("maxStageGroup"));
    for (const auto& [group, last] : lastStages) {
        EXPECT_EQ(Tunable(fmt::format("stg{}max", group)), last);
    }
    // Counts different faces over all stages together: 17 groups would need 119.
    EXPECT_GE(faces.size(), 7 * lastStages.size()) << "each group has seven monsters of its own";
}

TEST(BossTable, BossesOpenInOrderAndPayMoreTheFirstTime) {
    const BossStage& bosses = Content().bossStageDB;
    ExpectBossRows(bosses, Tunable("BossStageMax"));
    int stage = 0;
    for (int code = 1; code < bosses.LineSize(); ++code) {
        // Starting from 0, each boss must require a later stage than the one before, so the last
        // value is the highest. The check after the loop then shows that every boss can be opened
        // within the existing stages.
        EXPECT_GT(bosses.GetRequireClearStage(code), stage);
        stage = bosses.GetRequireClearStage(code);
        const std::string& name = bosses.Cell(code, 0);
        EXPECT_GT(bosses.GetBossStageBounty(name), 0);
        EXPECT_GT(bosses.GetBossStageFirstClearReward(name), bosses.GetBossStageBounty(name));
    }
    EXPECT_LE(stage, Tunable("StageMax"));
}

TEST(RaidTable, TenRaidsAreOpenToEveryVersion) {
    ExpectBossRows(Content().raidStageDB, 10);
    EXPECT_THAT(FilledCells(Content().raidStageDB, "version"), testing::IsEmpty());
}

TEST(CombatTunables, TheTowerGrowsWithEveryFloor) {
    for (int face = 1; face <= 59; ++face) {
        EXPECT_TRUE(HasSprite("Face/" + TunableText(fmt::format("tf{}", face)))) << face;
    }
    for (int floor = 2; floor <= 110; ++floor) {
        for (const char* family : {"thp", "tspeed"}) {
            // Both values must rise on every floor; floor 2 is compared with floor 1, so the keys
            // run from 1 to 110.
            EXPECT_GT(Tunable(family + std::to_string(floor)), Tunable(family + std::to_string(floor - 1)));
        }
    }
}

TEST(CombatTunables, TheHelpersAreWhole) {
    for (const std::string helper : {"helper1", "helper2"}) {
        EXPECT_THAT(TunableText(helper + "Code2"), testing::HasSubstr(helper));
        EXPECT_TRUE(HasSprite("Face/" + TunableText(helper + "Face")));
        for (const BaseStatField& stat : BaseStatFields) {
            EXPECT_GT(Tunable(helper + std::string(stat.name)), 0);
        }
        EXPECT_GT(Tunable(helper + "Level"), 0);
        // Unlike the level and the stats, this may be zero.
        EXPECT_GE(Tunable(helper + "Awaken"), 0);
        for (int slot = 1; slot <= 5; ++slot) {
            EXPECT_TRUE(Content().skillListDB.FindRow(TunableText(fmt::format("{}DungeonSkill{}", helper, slot))));
        }
    }
}

}  // namespace
}  // namespace quorvane
