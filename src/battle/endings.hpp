#pragma once

#include "battle/types.hpp"

/// Deaths, and the end of a wave or of the battle.
namespace quorvane::Battle {

/// If the battler had HP before and has none now: empties its gauge, clears its effects and shows the death.
void DisappearBattlerEffect(Battler& battler, int beforeHp);

/// Moves the fallen to the dead lists, applies the talents that answer a death, and checks for the end.
void CheckDead();
/// Wins, loses or draws if a side is empty. Does nothing unless `battling` is set.
void CheckEndBattle();

void Surrender();
/// Stops the fight and tells whoever started the battle.
void EndBattle(Outcome outcome);

}  // namespace quorvane::Battle
