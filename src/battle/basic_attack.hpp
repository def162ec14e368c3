#pragma once

#include "battle/types.hpp"
#include "engine/routines/routine.hpp"

namespace quorvane::Battle {

/// One strike of the battler's kind, and by talent perhaps a second. The hits land after the routine has ended.
Routine BasicAttack(BattlerPtr self, bool confuse);

}  // namespace quorvane::Battle
