#pragma once

#include <string>

#include "data/fwd.hpp"

/// The two characters who may join a dungeon party. The tunable values describe them.
namespace quorvane::HelperCharacter {

/// Null until the registry is filled.
extern CharacterPtr helper1Dungeon;
extern CharacterPtr helper2Dungeon;

void SetHelperCharacter();
/// Null for an id that is no helper's.
CharacterPtr GetCharacter(const std::string& id);
bool CheckThisIdIsHelper(const std::string& id);

/// Marks the helper who is in the party.
void ShowEffectFrame();

}  // namespace quorvane::HelperCharacter
