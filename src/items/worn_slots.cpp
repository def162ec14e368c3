// The current character's slots in the equipment and jewel windows.

#include <fmt/format.h>

#include "characters/set_character_data.hpp"
#include "data/character.hpp"
#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_panel.hpp"
#include "ui/objects.hpp"
#include "ui/portraits.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

// Cells are found by name, the prefix followed by the slot's enum name, so the scene's nodes and
// the enum have to agree. The two windows differ only in slots and prefix.
void DrawWearer(Node window, const Character& character, std::span<const Equipment::EquipType> slots,
                std::string_view namePrefix) {
    const Node wearer = window.Descendant("Wearer");
    DrawPortrait(wearer.Child("WearerPortrait"), character);
    wearer.Child("WearerName").SetLiteralText(character.name);
    wearer.Child("WearerLevel").SetText(fmt::format("Lv {}", character.level));
    // The same condition as in SelectNeighbour: with a single character there is nobody to move on
    // to.
    const bool others = Game::player->characters.size() > 1;
    wearer.Child("PreviousWearer").SetShown(others);
    wearer.Child("NextWearer").SetShown(others);
    for (const Equipment::EquipType slot : slots) {
        const Node cell = wearer.Child(fmt::format("{}{}", namePrefix, EnumName(slot)));
        if (const EquipmentPtr& piece = character.Slot(slot)) {
            Calculator::RenderItemIconInventory(cell, *piece);
        } else {
            // An empty slot is drawn too, otherwise the cell would keep the icon of the previous
            // wearer.
            Calculator::RenderEmptySlot(cell, slot);
        }
    }
}

void OnSlotClick(const std::string& slotName) {
    // The name comes from the scene, and value() throws if it matches no slot.
    const Equipment::EquipType slot = ParseEnum<Equipment::EquipType>(slotName).value();
    // A click on an empty slot does nothing and makes no sound.
    if (OwnedPiece::WornBy(SetCharacterData::nowRenderIndex, slot)) {
        SoundManager::Click();
        Calculator::OnItemPanelEquippedEquipment(slot, SetCharacterData::nowRenderIndex);
    }
}

/// The equipment and jewel windows act on the current character; these pass them round the roster.
void SelectNeighbour(int step) {
    // Signed on purpose: a step back from 0 has to become -1, not a huge unsigned number.
    const auto count = static_cast<int>(Game::player->characters.size());
    if (count > 1) {
        SoundManager::Click();
        // The remainder can be negative, so the count is added before the second one. With 3
        // characters, stepping back from 0 gives -1, then 2; stepping on from 2 gives 0, then 3,
        // then 0.
        SetCharacterData::Select((((SetCharacterData::nowRenderIndex + step) % count) + count) % count);
    }
}

const Handlers SlotHandlers{{"EquipItemButton.OnClick", OnSlotClick},
                            {"SetCharacterData.SelectNeighbour", SelectNeighbour}};

}  // namespace

void SetCharacterData::RenderEquippedEquipment() {
    // Without a current character both windows stay as they were.
    if (nowRenderCharacter) {
        DrawWearer(Objects::characterEquipPanel, *nowRenderCharacter, EquipSlots, "Character ");
        DrawWearer(Objects::characterJewelPanel, *nowRenderCharacter, JewelSlots, "");
    }
}

}  // namespace quorvane
