#pragma once

#include <string>
#include <vector>

#include "data/character.hpp"
#include "engine/scene/node.hpp"

/// A member of a team, as the set-up window and the defence window show it.
namespace quorvane::PartyCard {

/// Each slot's place, from 1 for the fastest; 0 for an empty slot. Of two that are equally fast the later comes first.
std::vector<int> SpeedOrder(const std::vector<CharacterPtr>& slots);
/// Fills a <party-card>. An empty `speedPlace` hides the number.
void Draw(Node card, const CharacterPtr& member, const std::string& speedPlace);

}  // namespace quorvane::PartyCard
