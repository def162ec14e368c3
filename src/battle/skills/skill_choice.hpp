#pragma once

#include "battle/types.hpp"
#include "data/fwd.hpp"
#include "engine/routines/routine.hpp"

namespace quorvane::Battle {

/// Runs the first skill that is ready, affordable and worth using, or else makes a basic attack.
Routine CheckSkill(BattlerPtr self);

/// Whether the skill would be of use now. A careless battler asks only whether it would do anything at all.
bool IsWorthUsing(Battler& self, const Skill& skill);

}  // namespace quorvane::Battle
