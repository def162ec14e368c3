/*
 * Builds the wave for one labyrinth fight from a map level. LabyrinthEnemies picks the level band,
 * grade and count, and AddOneByOne makes a separate draw from the enemy table for each member, so
 * a failed draw costs one member and not the whole group.
 */
#include "data/labyrinth_enemies.hpp"

#include <algorithm>

#include "data/chance.hpp"
#include "data/enemy_db.hpp"
#include "data/labyrinth_map.hpp"

namespace quorvane::Calculator {
namespace {

using Grade = Character::MonsterGrade;

struct Levels {
    int least;
    int most;
};

constexpr Levels OrdinaryLevels{10, 20};
constexpr Levels EliteLevels{15, 30};
constexpr Levels BossLevels{20, 40};
constexpr int OrdinaryGroupSize = 5;
/// One ordinary member in this many is an elite.
constexpr int EliteOneIn = 7;

void AddOneByOne(Wave& wave, Levels levels, Grade grade, int count, const Tables& tables) {
    for (int added = 0; added < count; ++added) {
        wave.push_back(EnemyDB::RandomMonster(levels.least, levels.most, grade, tables));
    }
}

}  // namespace

int DrawGroupSize(int usual) {
    // With a usual size of 5, rolls 1 and 2 give 4, roll 8 gives 6 and the rest give 5.
    const int roll = GetRandom(1, 8);
    if (roll <= 2) {
        return usual - 1;
    }
    return roll == 8 ? usual + 1 : usual;
}

Wave LabyrinthEnemies(int mapLevel, const Tables& tables) {
    Wave wave;
    if (mapLevel == MapLevel::Normal || mapLevel == MapLevel::Entrance) {
        // The size is drawn once, before the loop. The elite roll is made anew for each member, so
        // a group may hold several elites or none.
        for (int left = DrawGroupSize(OrdinaryGroupSize); left > 0; --left) {
            AddOneByOne(wave, OrdinaryLevels, GetRandom(1, EliteOneIn) == 1 ? Grade::Elite : Grade::NormalMonster, 1,
                        tables);
        }
    } else if (mapLevel == MapLevel::Elite) {
        AddOneByOne(wave, EliteLevels, Grade::Elite, 4, tables);
        AddOneByOne(wave, EliteLevels, Grade::Named, 1, tables);
    } else if (mapLevel == MapLevel::Boss) {
        AddOneByOne(wave, BossLevels, Grade::Named, 3, tables);
    }
    // A draw without a result leaves a null entry. Callers get only real monsters, but the wave
    // may be shorter than planned or even empty.
    std::erase(wave, nullptr);
    return wave;
}

}  // namespace quorvane::Calculator
