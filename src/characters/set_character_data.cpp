#include "characters/set_character_data.hpp"

namespace quorvane::SetCharacterData {

CharacterPtr nowRenderCharacter;

void SaveCharacter() {
    // TODO(characters)
}

}  // namespace quorvane::SetCharacterData
