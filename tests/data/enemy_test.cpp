/*
 * Checks how enemies, waves and random draws are built from table rows. The fixture loads a small
 * Enemy table whose rows each bring one peculiarity, and tests add stage tables that refer to
 * those rows by name or by code. Waves are compared through their monsters' names, and random
 * draws through properties that hold for every draw.
 */
#include <set>

#include "small_tables.hpp"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Grade = Character::MonsterGrade;

class Enemies : public SmallTables {
protected:
    // gtest constructs the fixture anew for each test, so each one starts from this table. Some
    // rows stop before the skill and English name columns, and 미완 has an empty level so that it
    // cannot be built.
    Enemies() {
        Load("Enemy", R"(
key|code|레벨|이름|이미지|STR|DEX|INT|CON|WIS|LUK|등급|종족|기본공격|타게팅|성향|속도조절(느리게)|특수스탯(능력)|스킬|EnglishName
임프|c1|19|임프|imp|10|2|12|4|5|6|일반몹|Devil|일/마|B|조급|3|hp:5|bite,,breath|Imp
오거|c2|12|오거|ogre|1|1|1|1|1|1|정예몹|N|흡혈|F|N|10
용|c3|5|용|dragon|1|1|1|1|1|1|네임드몹|Dragon|일반|F|N|0
기사|c4|12|기사|knight|1|1|1|1|1|1|정예몹|Human|일반|F|N|0
오거[2|c5|12|오거[2|ogre|1|1|1|1|1|1|정예몹|N|일반|F|N|0
미완|c6||미완|none|1|1|1|1|1|1|정예몹|N|일반|F|N|0
)");
    }

    static std::vector<std::string> Names(const Wave& wave) {
        std::vector<std::string> names;
        for (const CharacterPtr& monster : wave) {
            names.push_back(monster->name);
        }
        return names;
    }
};

TEST_F(Enemies, AreBuiltFromTheirRowWithAdditions) {
    const CharacterPtr imp = EnemyDB::GetData("임프", true);
    // The flag raises constitution from 4 to 49 and leaves the other five stats as the row has
    // them.
    EXPECT_EQ(static_cast<BaseStats>(*imp), (BaseStats{10, 2, 12, 49, 5, 6}));
    EXPECT_EQ(imp->awaken, 0);
    EXPECT_EQ(imp->race, Character::Race::Devil);
    EXPECT_EQ(imp->basicAttack, Character::BasicAttackType::MagicHit);
    EXPECT_EQ(imp->temporaryTargeting, Character::Targeting::Back);
    EXPECT_EQ(imp->tendency, Character::Tendency::Haste);
    EXPECT_EQ(imp->lowSpeeding, Character::LowSpeeding::Third);
    EXPECT_EQ(imp->monsterSpecialData, "hp:5");
    // The empty entry between the two commas in "bite,,breath" is dropped.
    EXPECT_THAT(imp->skills, ElementsAre("bite", "breath"));
    EXPECT_EQ(Game::enemyDB.GetNameLangauge(1), "Imp");
    // The second row has no English name, so its Korean name is returned.
    EXPECT_EQ(Game::enemyDB.GetNameLangauge(2), "오거");

    // The added strength makes 10 + 2 = 12, level with intelligence, and the basic attack becomes
    // NormalHit; at 10 against 12 it was MagicHit above.
    const CharacterPtr grown = EnemyDB::GetDataFromCode("c1", {{.strength = 2}, 1});
    EXPECT_EQ(grown->awaken, 1);
    EXPECT_EQ(grown->basicAttack, Character::BasicAttackType::NormalHit);
    EXPECT_EQ(EnemyDB::GetData("오거")->race, Character::Race::None);
    EXPECT_EQ(EnemyDB::GetData("오거")->lowSpeeding, Character::LowSpeeding::Zero);
    EXPECT_THROW(EnemyDB::GetData("없음"), DataError);
}

TEST_F(Enemies, WavesLeaveOutWhatCannotBeBuilt) {
    // A slash separates waves and a comma separates monsters, each given by name or by code.
    Load("Stage", "code|적|최초클리어보상\n1|임프,임프,없음/c2,c9/미완|40");
    const std::vector<Wave> waves = Game::stageDB.GetStageMonsterData("1");

    ASSERT_EQ(waves.size(), 3U);
    ASSERT_THAT(Names(waves[0]), ElementsAre("임프", "임프"));
    // The same name twice must give two objects, or the two monsters would share their state.
    EXPECT_NE(waves[0][0], waves[0][1]);
    EXPECT_THAT(Names(waves[1]), ElementsAre("오거"));
    // A wave that loses all its monsters stays in the list as an empty one, so later waves keep
    // their index.
    EXPECT_THAT(waves[2], IsEmpty());
    EXPECT_TRUE(log.Take("Error in enemy '미완'"));

    // An unknown stage gives one empty wave rather than no waves, whereas asking for its reward
    // throws.
    EXPECT_THAT(Game::stageDB.GetStageMonsterData("2"), ElementsAre(IsEmpty()));
    EXPECT_EQ(Game::stageDB.GetStageCode("2"), "code");
    EXPECT_EQ(Game::stageDB.GetStageFirstClearReward("1"), 40);
    EXPECT_THROW(Game::stageDB.GetStageFirstClearReward("2"), DataError);
}

TEST_F(Enemies, BossStagesGoByKeyOrByCode) {
    Load("BossStage", "key|code|KoreanName|EnglishName|적|bounty|reqClearStage\n둥지|7|둥지|The Nest|용,c1|90|15");
    const BossStage& bosses = Game::bossStageDB;
    EXPECT_EQ(bosses.GetStageNameLanguage(7), "The Nest");
    EXPECT_EQ(bosses.GetBossStageBounty("둥지"), 90);
    EXPECT_EQ(bosses.GetRequireClearStage(7), 15);
    // Unlike in the Stage table, the comma here does not put c1 into the first wave beside the
    // dragon.
    EXPECT_THAT(Names(bosses.GetBossStageMonsterData("7").at(0)), ElementsAre("용"));
}

TEST_F(Enemies, RandomDrawsKeepToTheGradeAndSkipExcludedNames) {
    const auto names = Names(EnemyDB::RandomMonsterList(1, 15, Grade::NamedAndElite, 50));
    EXPECT_EQ(names.size(), 50U);
    // 기사 and 오거[2 share the ogre's grade and level and still must not be drawn. Fifty draws make
    // it very unlikely that one of the two allowed names is missing by chance.
    EXPECT_THAT(std::set(names.begin(), names.end()), ElementsAre("오거", "용"));

    // The only named monster is too low to be scaled up.
    EXPECT_EQ(EnemyDB::RandomMonster(30, 32, Grade::Named), nullptr);
    // When nothing matches, the list is empty and not filled with three null pointers.
    EXPECT_THAT(EnemyDB::RandomMonsterList(1, 50, Grade::Boss, 3), IsEmpty());
}

TEST_F(Enemies, RandomDrawsScaleMonstersIntoTheRange) {
    int highest = 0;
    for (int draw = 0; draw < 100; ++draw) {
        const CharacterPtr ogre = EnemyDB::RandomMonster(30, 32, Grade::Elite);
        // The ogre has 1 in each stat, so taking 5 off the five summed stats leaves the points
        // gained. A level of 30 must give (30 - 12) * 4 = 72 of them.
        const int raised = ogre->strength + ogre->dexterity + ogre->intelligence + ogre->constitution + ogre->luck - 5;
        ASSERT_GE(ogre->level, 30);
        ASSERT_EQ(raised, (ogre->level - 12) * 4);
        ASSERT_EQ(ogre->wisdom, 1);
        highest = std::max(highest, ogre->level);
    }
    // The upper bound is not strict: over the hundred draws some level must pass 32, but none may
    // pass 41.
    EXPECT_GT(highest, 32);
    EXPECT_LE(highest, 41);
}

}  // namespace
}  // namespace quorvane
