#pragma once

#include "engine/routines/routine.hpp"

namespace quorvane::EnterBattle {

/// Resets what belongs to one battle.
void InitializeThing();
/// The transition into the battle, which it then starts.
Routine DungeonEnterEffect();

}  // namespace quorvane::EnterBattle
