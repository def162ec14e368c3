#pragma once

#include "battle/skills/cast.hpp"
#include "engine/routines/routine.hpp"

namespace quorvane::Battle {

/// Flies the skill's trail to one of its targets, and then applies every field that the skill sets to that target.
Routine SkillFunction(Cast cast, BattlerPtr target);

}  // namespace quorvane::Battle
