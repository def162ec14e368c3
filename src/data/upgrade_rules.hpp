#pragma once

#include <array>
#include <string_view>

#include "data/equipment_rules.hpp"

namespace quorvane {

inline constexpr std::string_view ExpandStoneCode = "exs1";
inline constexpr std::string_view LightUpgradeStoneCode = "accessoryStone";
/// The two stones that raise the chance of an upgrade, the weaker first.
inline constexpr std::array<std::string_view, 2> ChanceStoneCodes{"ipSt", "ipSt2"};

/// Weapons and armour take chance stones from the first level up to the second, and expansion stones from there on.
inline constexpr int ChanceStoneLevel = 10;
inline constexpr int ExpandStoneLevel = 20;

inline bool TakesChanceStones(const Equipment& piece) {
    return Calculator::CheckThisEquipmentIsWeaponOrArmor(piece) && piece.upgrade >= ChanceStoneLevel &&
           piece.upgrade < ExpandStoneLevel;
}

/// Whether the jewel's next upgrade adds an option, rather than strengthening one: it has fewer than the most.
bool GainsJewelOption(const Equipment& jewel, const Tables& tables = GameTables());

/// Whether an upgrade of the accessory can consume `ingredient`. A lock does not prevent it.
inline bool IsIngredientFor(const Equipment& ingredient, const Equipment& accessory) {
    return &ingredient != &accessory && ingredient.itemCode == accessory.itemCode && ingredient.upgrade == 0;
}

}  // namespace quorvane
