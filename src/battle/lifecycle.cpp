/*
 * Sets up a battle in this thread's `state` and drives it in steps of fixed length. Process clears
 * what the last battle left, builds both sides and starts the SetBattle routine, which after a
 * delay hands over to a script or to BattleStart. Update turns uneven frame times into whole
 * steps. Each step runs the fighting first, if `battling` is set, and then the battle's routines.
 */
#include "battle/lifecycle.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/endings.hpp"
#include "battle/gauges.hpp"
#include "battle/pacing.hpp"
#include "battle/start_talents.hpp"
#include "battle/tower.hpp"
#include "battle/turn.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "platform/random.hpp"

namespace quorvane::Battle {
namespace {

constexpr float SetUpDelay = 2;
/// Frames from a clock that beats at 60 a second may come a little short; each still makes one step.
constexpr double StepTolerance = StepSeconds / 10.0;

PartyMember FindInRoster(const std::string& id) {
    const PlayerData& player = *Game::player;
    const auto found = player.indexIdSearch.find(id);
    if (found == player.indexIdSearch.end()) {
        throw std::invalid_argument(fmt::format("The party names an unknown character: {}", id));
    }
    // The roster index is what marks a member as the player's own: SetAllies checks the stats of
    // those members only.
    return {player.FindCharacter(id), found->second};
}

/// An impossible allocation of stat points is not allowed to fight.
void CheckStatIntegrity(Battler& ally) {
    // A true result means that the check failed, and the stats are then reset. Test battles and
    // the tutorial are exempt.
    if (!state.testBattle && state.battleType != BattleType::Tutorial && Calculator::CheckStatIntegrity(ally)) {
        ally.InitStat();
    }
}

void SetAllies(const std::vector<PartyMember>& party) {
    state.allyIndex.clear();
    for (const PartyMember& member : party) {
        const BattlerPtr ally = MakeBattler(*member.character);
        if (member.rosterIndex) {
            state.allyIndex += fmt::format("{}{}", state.ally.empty() ? "" : ",", *member.rosterIndex);
            CheckStatIntegrity(*ally);
        }
        state.ally.push_back(ally);
    }
}

// Runs up to its wait inside Process, so the acting order, stats and UI are ready when Process
// returns.
Routine SetBattle(std::function<void()> script) {
    SetBattlerAndBattleStart();
    SetMaxGauge();
    SetTugOfWarMaxHp();
    View().SetUI();
    state.skipping = false;
    // A plain wait and not Pause, so skipping does not shorten it.
    co_await WaitSeconds{SetUpDelay};
    View().SetRoomInterval(Who::All);
    // The script takes the place of BattleStart, so `battling` stays false until something the
    // script does sets it.
    if (script) {
        script();
    } else {
        BattleStart();
    }
}

void InitializeAllBattler() {
    for (const BattlerPtr& battler : state.battlers) {
        battler->SetStatus();
        battler->shield = 0;
        battler->gauge = 0;
        battler->debilitate = 0;
        battler->deadlyCurse = 0;
        battler->endureSkillUse = false;
        battler->firstAttack = false;
    }
}

// These run every step, and so reach the thread's battle once each.

void RunTimer(State& battle, float seconds) {
    if (battle.battleType != BattleType::Tower) {
        battle.timer += seconds;
        return;
    }
    // Only the tower counts down, and reaching exactly 0 already ends it. Elsewhere the timer adds
    // up the time fought.
    battle.timer -= seconds;
    if (battle.timer <= 0) {
        EndTower();
    }
}

/// Each step may end the fight, and then the later ones must not end it again.
void Fight(State& battle, float seconds) {
    // During a turn the gauges stand still and the sides are not checked here, but a surrender and
    // the timer still count.
    if (!battle.isAct) {
        // A side can be empty outside a turn: after a kill during a script's pause, or when only the friend was left.
        CheckEndBattle();
        if (battle.battling) {
            GaugeUp(seconds);
        }
    }
    if (battle.battling && battle.surrender) {
        Surrender();
    }
    if (battle.battling) {
        RunTimer(battle, seconds);
    }
}

void StepOf(State& battle) {
    // Whatever the fight and the routines draw in this step comes from the battle's own source, so
    // that the same seed can give the same battle.
    const GameRandomOverride draws{battle.random ? &*battle.random : nullptr};
    ++battle.step;
    if (battle.battling) {
        Fight(battle, StepSeconds);
    }
    // Runs outside the fighting too; otherwise the wait in SetBattle would never pass, as
    // `battling` is still false then.
    StepRoutines(StepSeconds);
}

}  // namespace

std::vector<PartyMember> GetMySortieCharacters(const std::vector<std::string>& ids, const HelperLookup& findHelper) {
    std::vector<PartyMember> party;
    for (const std::string& id : ids) {
        // Helpers are asked first, so a helper wins over a roster character of the same id.
        const CharacterPtr helper = findHelper ? findHelper(id) : nullptr;
        party.push_back(helper ? PartyMember{helper} : FindInRoster(id));
    }
    return party;
}

void Process(Setup setup) {
    // Must come first: a routine left from the last battle would otherwise go on working on the
    // new one's state.
    StopRoutines();
    state.tables = setup.tables;
    // The seed is kept even when it was drawn here, so a later Setup can pass it in again.
    state.seed = setup.seed ? *setup.seed : GameRandom().Next();
    state.random.emplace(state.seed);
    state.step = 0;
    state.unstepped = 0;
    state.inputs.clear();
    state.ended = false;
    state.endStep = 0;
    state.endFingerprint = 0;
    state.surrender = false;
    state.retreating = false;
    // The fingerprint counts the tower's record, which a battle elsewhere must not bring from the last tower run.
    state.towerLevel = 0;
    state.towerRecord = 0;
    // Placed after the new source is seeded, so that building the battlers already draws from it
    // and not from the last battle's.
    const GameRandomOverride draws{BattleRandom()};
    state.battling = false;
    state.isAct = false;
    state.onEnd = std::move(setup.onEnd);
    state.timer = 0;
    InitializeAverageDeal();
    ClearCharacterList();
    GetEnemyWave();
    SetAllies(setup.party);
    if (state.battleType == BattleType::Tower) {
        SetTowerEnemyFirstFloor();
    }
    View().SetBattleUI();
    if (state.enemy) {
        Start(SetBattle(std::move(setup.script)));
    } else {
        // Without a wave the battle ends inside this call, and the script is not run. `onEnd` is
        // already set by then.
        EndBattle(Outcome::NoEnemy);
    }
}

void Update(float frameSeconds) {
    // The same object all along, even when a step ends the battle and its listener processes the next one.
    State& battle = state;
    battle.unstepped += std::max(frameSeconds, 0.0F);
    // The rest carries over: a frame of 2.5 steps runs two and keeps half a step. A frame of 0.95
    // steps still runs one, through the tolerance, and leaves -0.05 for the next frame to make up.
    for (int steps = 0; battle.unstepped + StepTolerance >= StepSeconds; ++steps) {
        if (steps == MaxStepsAFrame) {
            battle.unstepped = 0;
            return;
        }
        battle.unstepped -= StepSeconds;
        StepOf(battle);
    }
}

void Step() {
    StepOf(state);
}

void ClearCharacterList() {
    state.ally.clear();
    // Present but empty, unlike the absent side with which GetEnemyWave reports that there is no
    // wave.
    state.enemy.emplace();
    state.battlers.clear();
    state.deadAllies.clear();
    state.deadEnemies.clear();
}

void InitializeAverageDeal() {
    state.averageAllyDeal.clear();
    state.averageEnemyDeal.clear();
}

void GetEnemyWave() {
    state.enemy.reset();
    if (state.enemyCharacters.empty()) {
        return;
    }
    Battlers wave;
    for (const CharacterPtr& character : state.enemyCharacters.front()) {
        // Empty places in a wave are passed over without counting towards the limit; characters
        // beyond MaxSideSize are left out.
        if (character && wave.size() < MaxSideSize) {
            wave.push_back(MakeBattler(*character));
        }
    }
    if (!wave.empty()) {
        state.enemy = std::move(wave);
        // Taken off the list, so that the next call finds the wave after it.
        state.enemyCharacters.erase(state.enemyCharacters.begin());
    }
}

void SetBattlerAndBattleStart() {
    SetAllySwitch();
    SetBattlerIndex();
    for (const BattlerPtr& battler : state.battlers) {
        battler->SetStatus();
        battler->SetAddBattler();
    }
    View().SetRoomInterval(Who::All);
    // Gains are cleared here and not in BattleStart, so opening another wave does not lose them.
    state.gainExpValue.clear();
    state.gainGoldValue = 0;
    state.gainBountyValue = 0;
    state.allyMaxAtk = 0;
}

void BattleStart() {
    // Must precede the start talents, since it sets shields and gauges to 0 and would wipe out
    // what a talent had just given.
    InitializeAllBattler();
    for (const BattlerPtr& holder : state.battlers) {
        ApplyStartTalents(*holder);
    }
    state.battling = true;
    state.isAct = false;
    View().RenderBattleNumberText();
}

// Calls neither SetStatus nor InitializeAllBattler, which would reset those already fighting.
void AddBattlerSetting() {
    SetAllySwitch();
    SetBattlerIndex();
    SetTugOfWarMaxHp();
    View().SetTugOfWar(true);
}

void SetAllySwitch() {
    for (const BattlerPtr& ally : state.ally) {
        ally->isAlly = true;
    }
}

void SetTugOfWarMaxHp() {
    state.allyCount = static_cast<int>(state.ally.size());
    state.enemyCount = static_cast<int>(Enemy().size());
}

}  // namespace quorvane::Battle
