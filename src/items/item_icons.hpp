#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/equipment.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/node.hpp"

namespace quorvane {

/// Which table an item code belongs to. The code "gold" is in neither, and means gold with both.
enum class ItemGreatType : std::uint8_t { Item, Equipment };

inline constexpr std::string_view GoldCode = "gold";

namespace Calculator {

// These fill an <item-cell>, or any image with a child "image" and some of the cell's other children.

/// An item, gold, or a piece as its table has it. An empty code changes nothing. A `RenderItemInformation` on the cell
/// is pointed at the code. `renderCount` writes how many the player holds into "itemCountText".
void RenderItemIcon(Node itemIconObj, std::string_view itemCode, ItemGreatType greatType = ItemGreatType::Item,
                    bool renderCount = false);
/// The picture and tile of a piece or jewel.
void RenderItemIcon(Node itemIconObj, const Equipment& equip);
/// The same with its level, its lock and a jewel's stars.
void RenderItemIconInventory(Node itemIconObj, const Equipment& equip);
void RenderItemLock(Node itemIconObj, const Equipment& equip);
/// The faint outline of what belongs in an empty slot or socket.
void RenderEmptySlot(Node itemIconObj, Equipment::EquipType slot);
/// Takes off the level and all marks.
void ResetItemIcon(Node itemIconObj);

/// `Equipment` for a code of the equipment table, `Item` for any other.
ItemGreatType GetItemGreatType(std::string_view itemCode);
std::string GetItemNameLanguage(std::string_view itemCode, ItemGreatType greatType = ItemGreatType::Item);
int GetItemGrade(std::string_view itemCode, ItemGreatType greatType = ItemGreatType::Item);

Sprite GetItemIcon(std::string_view itemCode, ItemGreatType greatType = ItemGreatType::Item);
Sprite GetItemIconOnlyItem(std::string_view itemCode);
Sprite RenderEquipIcon(const Equipment& equip);
Sprite GetEquipIconOnlyEquip(const Equipment& equip);
/// No picture for a type that is not theirs.
Sprite GetJewelIcon(Equipment::EquipType type);
Sprite DefaultEquipIcon(Equipment::EquipType type, bool weaponIsStaff = false);
Sprite GetSkillIcon(const Skill& skill);

/// `command` is "category-label". A sprite that does not exist gives the transparent one.
Sprite LoadSpriteFromLibrary(std::string_view command);
Sprite LoadSpriteFromLibrary(std::string_view category, std::string_view label);
Sprite NullSprite();

/// A grade outside 1 to 7 counts as 1.
Sprite GradeBanner(int grade);
Sprite ItemGradeBackground(int grade);
Color GradeTextColoring(int grade);

}  // namespace Calculator
}  // namespace quorvane
