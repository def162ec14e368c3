#pragma once

#include <string_view>

#include "data/fwd.hpp"

namespace quorvane::Battle {

/// A new copy of the skill of this code as the battle's skill table makes it, or null for a code that the table lacks.
/// Each thread keeps the skills that it has made, and makes one again only when the skill's row has changed since,
/// so that a replay need not parse every skill of every battler again. A row is compared once in each battle.
SkillPtr TableSkill(std::string_view code);

/// Has TableSkill() compare the table's header with the one that the kept skills were made by, and forget them all
/// if it differs, and compare each row again. Process() calls it, since tables change only between battles.
void CheckSkillTableAgain();

}  // namespace quorvane::Battle
