#include "battleflow/entry/enter_battle.hpp"

namespace quorvane::EnterBattle {

void InitializeThing() {
    // TODO(battleflow)
}

Routine DungeonEnterEffect() {
    // TODO(battleflow)
    co_return;
}

}  // namespace quorvane::EnterBattle
