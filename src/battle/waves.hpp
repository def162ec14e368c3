#pragma once

#include <string_view>

#include "battle/types.hpp"
#include "engine/routines/routine.hpp"

/// From one wave or tower floor to the next. Start the routines with Battle::Start().
namespace quorvane::Battle {

/// Brings the wave that is already in `enemy` into play.
Routine NextBattle();
/// Brings the next floor's enemy into play. The allies keep their effects, cooldowns and gauges.
Routine NextTowerFloor();

/// The allies regain some MP and HP: twice as much if one of them knows the healing prayer.
void NextBattleRecovery();

/// The first battler of the side that has the skill of that Korean name, or null.
BattlerPtr GetHasSkillBattler(std::string_view skillCode, Who side);

}  // namespace quorvane::Battle
