#pragma once

#include "data/character.hpp"
#include "engine/scene/node.hpp"

/// What the rows of the ladder and those of other players have in common.
namespace quorvane::ArenaPanel {

/// Fills a row's <arena-team> with the portraits and classes of five slots; an empty one is null.
void ShowTeam(Node row, const Wave& team);
/// False, with a notice, when the player has no key to fight with.
bool CheckArenaKey();

}  // namespace quorvane::ArenaPanel
