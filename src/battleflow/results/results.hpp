#pragma once

#include "battle/types.hpp"

/// What follows a fight.
namespace quorvane::Battle {

/// The engine's `onEnd`: claims a win's reward, and shows any other result at once.
void HandleOutcome(Outcome outcome);
/// Shows the gains and reloads the player's records, then repeats the battle or leaves.
void EndBattle();
/// Takes away whatever an interrupted result or repeat has left on the screen.
void ClearResult();

}  // namespace quorvane::Battle
