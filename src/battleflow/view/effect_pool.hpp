#pragma once

#include <string_view>

#include "battle/types.hpp"
#include "engine/scene/node.hpp"

/// Effects are copies of the templates under "BattleEffects", and are used again once they have hidden.
namespace quorvane::Battle {

Node EffectNamed(std::string_view name);

/// A free copy of the template, still hidden.
Node TakeEffect(Node original);

/// Shows a copy on the battler's head, where it stays as the card moves. Empty when effects are off or the card is
/// gone.
Node ShowEffectOn(Battler& battler, Node original);

/// Ends every effect, floating text and banner at once.
void ClearEffects();

}  // namespace quorvane::Battle
