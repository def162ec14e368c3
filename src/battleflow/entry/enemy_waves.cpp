#include "battleflow/entry/enemy_waves.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "battle/state.hpp"
#include "battleflow/entry/battle_modes.hpp"
#include "battleflow/entry/enter_battle.hpp"
#include "data/chance.hpp"
#include "data/dungeons.hpp"
#include "data/game.hpp"
#include "data/labyrinth_enemies.hpp"
#include "modes/arena/arena_opponents.hpp"

namespace quorvane {
namespace {

using Grade = Character::MonsterGrade;

constexpr int RivalTeamSize = 5;
constexpr int OnceAwakenedLevel = 20;
constexpr int TwiceAwakenedLevel = 30;

Wave Present(Wave wave) {
    std::erase(wave, nullptr);
    return wave;
}

Wave& FirstWave() {
    std::vector<Wave>& waves = Battle::state.enemyCharacters;
    return waves.empty() ? waves.emplace_back() : waves.front();
}

std::vector<Wave> NamedWaves(const NamedBattleTable& table, const std::string& code) {
    return table.HasCode(code) ? table.GetBossStageMonsterData(code) : std::vector<Wave>{};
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
    Battle::state.enemyCharacters = {ReturnThisEnemies(names)};
}

void Calculator::SetThisEnemy(std::string_view name) {
    SetThisEnemies({std::string(name)});
}

void Calculator::SetExploreNamedAndEliteEnemy(int minLevel, int maxLevel) {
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
    Wave team;
    for (int slot = 1; slot <= RivalTeamSize; ++slot) {
        const std::string code = fmt::format("ar1-{}", (rivalNumber * RivalTeamSize) + slot);
        team.push_back(Game::enemyDB.SearchCode(code) == 0 ? nullptr : EnemyDB::GetDataCode(code));
    }
    const Wave members = Present(team);
    const int level = members.empty() ? 0 : members.front()->level;
    if (level >= OnceAwakenedLevel) {
        for (const CharacterPtr& member : members) {
            member->awaken = level >= TwiceAwakenedLevel ? 2 : 1;
        }
    }
    return team;
}

Wave SettingBattle::SetArenaPvP(int number) {
    const auto index = static_cast<std::size_t>(number);
    if (index >= ArenaPanel::arenaPvPPlayerData.size() || index >= ArenaPanel::arenaPvPEnemies.size()) {
        return {};
    }
    Battle::state.stageCode = ArenaPanel::arenaPvPPlayerData[index].backendID;
    Wave team = Present(ArenaPanel::arenaPvPEnemies[index]);
    // A fight gives its members names, and the arena's list must keep its own anonymous.
    for (CharacterPtr& member : team) {
        member = Calculator::DeepCopy(*member);
    }
    return team;
}

std::vector<Wave> EnterBattle::PendingWaves() {
    switch (battleType) {
        case BattleType::Stage:
            return Game::stageDB.HasCode(dungeonCode) ? Game::stageDB.GetStageMonsterData(dungeonCode)
                                                      : std::vector<Wave>{};
        case BattleType::BossStage:
            return NamedWaves(Game::bossStageDB, dungeonCode);
        case BattleType::RaidBattle:
            return NamedWaves(Game::raidStageDB, dungeonCode);
        case BattleType::ArenaRival:
            return {Present(SettingBattle::SetArenaRival(arenaNumber))};
        case BattleType::ArenaPvP:
            return {SettingBattle::SetArenaPvP(arenaNumber)};
        case BattleType::Labyrinth:
            return {Calculator::LabyrinthEnemies(labyrinthMapLevel)};
        default:
            break;
    }
    if (const Dungeon* dungeon = BattleModeOf(battleType).dungeon) {
        return {Calculator::ReturnThisEnemies(dungeon->Enemies(dungeonLevel))};
    }
    return {};
}

}  // namespace quorvane
