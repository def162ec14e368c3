#pragma once

#include "battle/types.hpp"
#include "data/fwd.hpp"
#include "engine/routines/routine.hpp"

namespace quorvane::Battle {

/// Performs a skill, from its banner to its cooldown. Trails may still be flying when the routine ends.
Routine RunSkill(BattlerPtr self, SkillPtr skill);

}  // namespace quorvane::Battle
