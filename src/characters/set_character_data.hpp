#pragma once

#include "data/fwd.hpp"

namespace quorvane::SetCharacterData {

/// The character that the character panels show; null before the first.
extern CharacterPtr nowRenderCharacter;

/// Sends that character's unsaved edits to the server.
void SaveCharacter();

}  // namespace quorvane::SetCharacterData
