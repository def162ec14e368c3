#pragma once

#include "battle/types.hpp"

namespace quorvane::Battle {

/// Gives the holder's side what the holder's talents grant at the start of a wave: gauge, race and position bonuses.
void ApplyStartTalents(Battler& holder);

}  // namespace quorvane::Battle
