#pragma once

#include "data/fwd.hpp"

/// The gold that taking something off a character costs.
namespace quorvane::UnEquipButton {

int UnEquipCostAtWeaponOrArmor(const Equipment& equipment);
int UnEquipCostAtAccessory(const Equipment& accessory);
int UnEquipCostAtJewel(const Equipment& jewel);

/// One piece or jewel, by the table of its kind.
int UnEquipCost(const Equipment& piece);
/// All nine slots at once. Here a belt counts as armour.
int AllUnEquipCost(const Character& character);

}  // namespace quorvane::UnEquipButton
