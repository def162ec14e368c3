#pragma once

#include <string>
#include <vector>

#include "data/fwd.hpp"
#include "engine/scene/node.hpp"

/// The party in the set-up window.
namespace quorvane::SortieCharacters {

/// How many the pending battle takes.
int MaxParty();
/// A helper, or one of the player's own; null for any other id.
CharacterPtr FindMember(const std::string& id);
/// The party's characters, front first.
std::vector<CharacterPtr> Members();

/// Takes a member out of the party, or puts anyone else in if there is room.
void OnClickSortied(const std::string& idCode);
/// Redraws the party's slots, dropping ids that no longer exist.
void ShowSortieCharacters();
/// Marks the party's members in the roster list.
void ShowEffectFrame();
/// Marks one character card if it shows a member.
void ShowMembership(Node card);

}  // namespace quorvane::SortieCharacters
