#pragma once

#include "battle/types.hpp"
#include "engine/routines/routine.hpp"

/// The two rows of cards. A room spaces its cards by itself whenever one comes or goes.
namespace quorvane::Battle {

void DestroyAllAlly();
void DestroyAllEnemy();
/// Empties both rooms and puts them where a battle begins.
void ResetRooms();

/// Gives an enemy its card, which slams down on the field from above the player's head.
Routine NewEnemyEffectBossImpact(BattlerPtr boss);

}  // namespace quorvane::Battle
