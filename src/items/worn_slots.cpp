// The current character's slots in the equipment and jewel windows.

#include "characters/set_character_data.hpp"

namespace quorvane {

void SetCharacterData::RenderEquippedEquipment() {
    // TODO(items)
}

}  // namespace quorvane
