#pragma once

#include "battle/types.hpp"

/// What the rest of the game asks of the battle panel. The rules reach it through `Battle::View()`.
///
/// The main scene drives the battle by itself: show the panel and call `Battle::Process`. Hiding it clears the field.
namespace quorvane::Battle {

/// The fatigue line of an exploration; nothing for level 0.
void ExhaustText(int level);
/// Puts the clock on the balance bar's crystal back to zero.
void ResetTimerDisplay();

/// The party leaves by the lower edge, as in a retreat.
void WithdrawAllyRoom(float seconds);
/// Brings it back.
void ObjectsGoBack(bool slowly);

/// Writes a battler's name, level, portrait and classes on its card again.
void SetBattlerUI(Battler& battler);
/// Destroys every card whose battler is on neither side.
void ClearDeadBattlerObjects();

}  // namespace quorvane::Battle
