/*
 * Runs a climb in which each floor is one generated guardian and the progress lives in the shared
 * battle state. Setting a floor first writes the record and the level, then replaces the enemy
 * side. Clearing a floor either does the same for the floor above and starts the transition
 * routine, or records one floor past the last and ends the battle. The clock is set when the first
 * floor is made, and moving up a floor here does not refill it.
 */
#include "battle/tower.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "battle/battler.hpp"
#include "battle/endings.hpp"
#include "battle/pacing.hpp"
#include "battle/state.hpp"
#include "battle/waves.hpp"
#include "data/percent.hpp"
#include "data/tables.hpp"
#include "data/tower_rules.hpp"
#include "data/various_data.hpp"

namespace quorvane::Battle {
namespace {

constexpr int FaceCycle = 60;
constexpr int GuardianMp = 300;
constexpr int GuardianBaseAttack = 100;
constexpr int GuardianAttackPerFloor = 10;

std::string SetTowerEnemyFace(int floor) {
    // The faces repeat: floor 61 gives tf1. Floor 60 has remainder 0, which is raised to 1, so it
    // gives tf1 as well.
    return BattleTables().variousDataDB.GetData(fmt::format("tf{}", std::max(floor % FaceCycle, 1)));
}

int SetTowerEnemyHp(int floor) {
    return BattleTables().variousDataDB.GetInt(fmt::format("thp{}", floor));
}

int SetTowerEnemySpeed(int floor) {
    return BattleTables().variousDataDB.GetInt(fmt::format("tspeed{}", floor));
}

BattlerPtr MakeGuardian(int floor) {
    Character character;
    character.face = SetTowerEnemyFace(floor);
    character.skills = {"자가 치유"};
    BattlerPtr guardian = MakeBattler(character);
    guardian->isDontSetStatus = true;
    guardian->level = floor;
    guardian->monsterGrade = Character::MonsterGrade::Elite;
    guardian->maxHp = SetTowerEnemyHp(floor);
    guardian->maxMp = GuardianMp;
    guardian->speed = SetTowerEnemySpeed(floor);
    // Floor 1 gives 110 and floor 25 gives 350, the same for both kinds of attack.
    guardian->atk = guardian->matk = GuardianBaseAttack + (floor * GuardianAttackPerFloor);
    guardian->SetAddBattler();
    return guardian;
}

void ReachFloor(int floor) {
    // Counts only the floors below the given one, so on floor 1 the record is the truncated clock
    // alone.
    state.towerRecord = Calculator::Truncate(state.timer) + ((floor - 1) * TowerRules::RecordPerFloor);
    state.towerLevel = floor;
}

}  // namespace

void SetTowerEnemyFirstFloor() {
    state.timer = TowerRules::Seconds;
    SetTowerEnemy(1);
}

void SetTowerEnemy(int floor) {
    ReachFloor(floor);
    state.enemy = Battlers{MakeGuardian(floor)};
}

void ClearTowerFloor() {
    if (state.towerLevel < TowerRules::LastFloor) {
        SetTowerEnemy(state.towerLevel + 1);
        // The routine readies whatever stands on the enemy side, so the new guardian must be in
        // place before it starts.
        Start(NextTowerFloor());
    } else {
        // One past the last, because ReachFloor credits only the floors below its argument and the
        // last one is now beaten too.
        ReachFloor(TowerRules::LastFloor + 1);
        EndTower();
    }
}

void EndTower() {
    EndBattle(Outcome::TowerEnded);
}

}  // namespace quorvane::Battle
