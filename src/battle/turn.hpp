#pragma once

#include <string_view>

#include "battle/types.hpp"
#include "engine/routines/routine.hpp"

namespace quorvane::Battle {

/// Starts the turn of the battler whose gauge is full; if there is none, fills all gauges for this frame.
void GaugeUp(float seconds);

/// One turn, from the upkeep to the removal of the dead. An error inside it is logged, and the turn still ends.
Routine Act(BattlerPtr actor);

/// Tells the player why the battler does not act as it would.
void CannotAct(Battler& battler, std::string_view key);

}  // namespace quorvane::Battle
