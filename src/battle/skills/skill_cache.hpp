#pragma once

#include <string_view>

#include "data/fwd.hpp"

namespace quorvane::Battle {

/// A new copy of the skill of this code as the battle's skill table makes it, or null for a code that the table lacks.
/// Each thread keeps the skills that it has made, for as long as their table is the same parse, so that a replay need
/// not parse every skill of every battler again.
SkillPtr TableSkill(std::string_view code);

}  // namespace quorvane::Battle
