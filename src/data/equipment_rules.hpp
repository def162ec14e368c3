#pragma once

#include <optional>
#include <string_view>

#include "data/equipment.hpp"

namespace quorvane::Calculator {

bool CheckThisEquipmentIsWeapon(const Equipment& equip);
bool CheckThisEquipmentIsArmor(const Equipment& equip);
bool CheckThisEquipmentIsWeaponOrArmor(const Equipment& equip);
bool CheckThisEquipmentIsAccessory(const Equipment& equip);
bool CheckJewel(const Equipment& equip);

int GetEquipInventoryMaxCount(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
int GetJewelInventoryMaxCount(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());

/// The highest upgrade level of the piece's kind; nothing for a piece of no kind.
std::optional<int> GetUpgradeLimit(Equipment::EquipType type, const Tables& tables = GameTables());
std::optional<int> GetUpgradeLimit(const Equipment& item, const Tables& tables = GameTables());
/// The item code of the stones that upgrade a weapon, an armour piece or a jewel; empty for anything else.
std::string_view GetUpgradeStoneCode(const Equipment& item);
/// How many of those stones, and how many "exs1", the next upgrade needs.
int GetRequireUpgradeStoneNumber(const Equipment& item);
int GetRequireExpandStoneNumber(const Equipment& item);

/// What a jewel's prefix adds: a stat and an amount.
struct JewelPrefix {
    BaseStatField stat;
    int bonus = 0;
};
std::optional<JewelPrefix> GetJewelPrefix(Equipment::SpecialJewelStat specialJewelStat);
/// Adds the prefix bonus to the jewel's stats. A new jewel needs it once; one that was read already has it.
Equipment& AddJewelSpecialStat(Equipment& jewel);

/// A jewel's main stat by grade and upgrade; 0 for null.
int JewelMainStatAtkOrMAtk(const Equipment* jewel);
int JewelMainStatCcHitOrCcResist(const Equipment* jewel);
int JewelMainStatCriticalHitOrCriticalResist(const Equipment* jewel);

bool CheckEquippedEquipment(const Character& character);  // wears anything at all
bool CheckEquippedOneEquip(const Character& character);
bool CheckEquippedOneJewel(const Character& character);
bool CheckEquippedUpgradedJewel(const Character& character);
bool CheckNotEquippedEquip(const Character& character);  // lacks the weapon or an armour piece
bool CheckNotEquippedJewel(const Character& character);
bool CheckLowUpgradeEquip(const Character& character);  // wears a weapon or armour piece below +10
bool CheckLowUpgradeJewel(const Character& character);  // wears a jewel below +3

}  // namespace quorvane::Calculator
