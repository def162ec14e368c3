/*
 * Builds the enemy side of a battle. The `Calculator` functions write straight into
 * `Battle::state.enemyCharacters`, either replacing its waves or adding to the first.
 * `PendingFixture` instead turns the choices of the set-up window into a description of the fight,
 * and `PendingWaves` adds a seed and has `Battle::WavesOf` make the waves from it, leaving
 * `enemyCharacters` for its caller to fill.
 */
#include "battleflow/entry/enemy_waves.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "battle/fixture.hpp"
#include "battle/state.hpp"
#include "battleflow/entry/battle_modes.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "data/chance.hpp"
#include "data/dungeons.hpp"
#include "data/game.hpp"
#include "data/labyrinth_enemies.hpp"
#include "data/labyrinth_map.hpp"
#include "modes/arena/arena_opponents.hpp"

namespace quorvane {
namespace {

using Grade = Character::MonsterGrade;

// Works on its own copy, so the list that the caller passed keeps its null slots and their
// positions.
Wave Present(Wave wave) {
    std::erase(wave, nullptr);
    return wave;
}

// Makes an empty first wave when there is none, so the adding functions also work right after a
// `clear()`.
Wave& FirstWave() {
    std::vector<Wave>& waves = Battle::state.enemyCharacters;
    return waves.empty() ? waves.emplace_back() : waves.front();
}

}  // namespace

Wave Calculator::ReturnThisEnemies(const std::vector<std::string>& names) {
    Wave wave;
    for (const std::string& name : names) {
        wave.push_back(EnemyDB::GetData(name));
    }
    return Present(wave);
}

void Calculator::SetThisEnemies(const std::vector<std::string>& names) {
    // Replaces all waves at once. An empty `names` still leaves one wave, with nobody in it.
    Battle::state.enemyCharacters = {ReturnThisEnemies(names)};
}

void Calculator::SetThisEnemy(std::string_view name) {
    SetThisEnemies({std::string(name)});
}

void Calculator::SetExploreNamedAndEliteEnemy(int minLevel, int maxLevel) {
    // `AddRandomEnemies` only appends, so without this the earlier waves would stay in the battle.
    Battle::state.enemyCharacters.clear();
    AddRandomEnemies(minLevel, maxLevel, Grade::NamedAndElite, GetRandom(1, 7) == 7 ? 3 : 2);
}

void Calculator::AddThisEnemy(std::string_view name, bool conUp) {
    FirstWave().push_back(EnemyDB::GetData(name, conUp));
}

void Calculator::AddRandomEnemies(int minLevel, int maxLevel, Grade grade, int count) {
    std::ranges::copy(EnemyDB::RandomMonsterList(minLevel, maxLevel, grade, count), std::back_inserter(FirstWave()));
}

void Calculator::AddExploreNormalEnemies(int minLevel, int maxLevel) {
    AddRandomEnemies(minLevel, maxLevel, Grade::NormalMonster, Calculator::DrawGroupSize(3));
}

Wave SettingBattle::SetArenaRival(int rivalNumber) {
    return Battle::ArenaRivalTeam(rivalNumber);
}

Wave SettingBattle::SetArenaPvP(int number) {
    // A negative number wraps to a huge index (-1 becomes the largest `size_t`), so the one upper
    // bound check refuses it too.
    const auto index = static_cast<std::size_t>(number);
    if (index >= ArenaPanel::arenaPvPPlayerData.size() || index >= ArenaPanel::arenaPvPEnemies.size()) {
        return {};
    }
    Battle::state.stageCode = ArenaPanel::arenaPvPPlayerData[index].backendID;
    // Null slots must go before the loop, which dereferences each member.
    Wave team = Present(ArenaPanel::arenaPvPEnemies[index]);
    // A fight gives its members names, and the arena's list must keep its own anonymous.
    for (CharacterPtr& member : team) {
        member = Calculator::DeepCopy(*member);
    }
    return team;
}

Battle::Fixture EnterBattle::PendingFixture() {
    Battle::Fixture fixture{.kind = battleType};
    switch (battleType) {
        case BattleType::Stage:
        case BattleType::BossStage:
        case BattleType::RaidBattle:
            fixture.target = dungeonCode;
            break;
        case BattleType::ArenaRival:
            fixture.target = std::to_string(arenaNumber);
            break;
        case BattleType::ArenaPvP:
            // Must come before the next line, since this call writes the `stageCode` that becomes
            // the target.
            fixture.opponent = SettingBattle::SetArenaPvP(arenaNumber);
            fixture.target = Battle::state.stageCode;
            break;
        case BattleType::Labyrinth:
            fixture.target = LabyrinthCell{Battle::state.labyX, Battle::state.labyY}.Text();
            fixture.mapLevel = labyrinthMapLevel;
            break;
        default:
            // Dungeon modes name their level as text, so level 5 gives "5"; other modes keep the
            // fixture's default target.
            if (BattleModeOf(battleType).dungeon != nullptr) {
                fixture.target = std::to_string(dungeonLevel);
            }
    }
    return fixture;
}

// `Enter` calls this with a throwaway seed to see whether there is anything to fight, while `Fix`
// puts the back end's seed into a fixture of its own.
std::vector<Wave> EnterBattle::PendingWaves(std::uint64_t seed) {
    Battle::Fixture fixture = PendingFixture();
    fixture.seed = seed;
    return Battle::WavesOf(fixture);
}

}  // namespace quorvane
