/*
 * Keeps the battle of the current thread and answers what depends on it: which tables and random
 * source apply, and which list is a battler's own, opposing or fallen side. The side lookups go by
 * `isAlly` and return references into the shared state, so what they show changes with it.
 */
#include "battle/state.hpp"

#include <algorithm>

#include "battle/battler.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::Battle {

thread_local State state;

namespace {

const ResetAtShutdown ResetState{state};
// Stands in for an absent `enemy`, so callers can loop over Enemy() or test it for emptiness
// without touching the optional.
const Battlers Nobody;

}  // namespace

const Tables& BattleTables() {
    return state.tables != nullptr ? *state.tables : GameTables();
}

Random* BattleRandom() {
    return state.random ? &*state.random : nullptr;
}

const Battlers& Enemy() {
    return state.enemy ? *state.enemy : Nobody;
}

const Battlers& OwnSide(const Battler& battler) {
    return battler.isAlly ? state.ally : Enemy();
}

const Battlers& OpposingSide(const Battler& battler) {
    return battler.isAlly ? Enemy() : state.ally;
}

Battlers& DeadOfOwnSide(const Battler& battler) {
    return battler.isAlly ? state.deadAllies : state.deadEnemies;
}

Who SideOf(const Battler& battler) {
    return battler.isAlly ? Who::Ally : Who::Enemy;
}

void FlagTugOfWar(bool dealed) {
    if (!state.retreating) {
        state.tugOfWar = true;
        state.tugOfWarDealed = dealed;
    }
}

void GetAllyMaxAtkOrMatk() {
    state.allyMaxAtk = 0;
    for (const BattlerPtr& ally : state.ally) {
        state.allyMaxAtk = std::max({state.allyMaxAtk, ally->GetAtk(), ally->GetMatk()});
    }
}

}  // namespace quorvane::Battle
