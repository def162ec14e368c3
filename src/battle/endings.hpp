#pragma once

#include <cstdint>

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
/// Stops the fight and tells whoever started the battle. The first outcome since Process() fixes the end's step and
/// fingerprint.
void EndBattle(Outcome outcome);

/// A hash of the battle as it stands: steps, each living battler's HP on both sides, the dead, the tower record.
std::uint64_t HashOfState();

}  // namespace quorvane::Battle
