/*
 * Answers questions about equipment: what kind a piece is, how far it can be upgraded and at what
 * price, what a jewel is worth, and whether a character's slots meet a condition. Prices and jewel
 * stats come from constant tables indexed by grade, and by level for jewels, while upgrade limits
 * and inventory sizes come from the loaded game tables. The slot checks share one helper that runs
 * a small test over a list of slots. Lookups outside a table give zero or empty results instead of
 * failing.
 */
#include "data/equipment_rules.hpp"

#include <algorithm>

#include "data/player_data.hpp"
#include "data/tables.hpp"
#include "data/upgrade_rules.hpp"

namespace quorvane::Calculator {
namespace {

using Type = Equipment::EquipType;

/// A value for each jewel grade (1 to 6) and upgrade level (0 to 5).
using JewelTable = int[6][6];

// Stones for the step up from each level. The last column is 0, so a jewel at level 5 asks for
// none.
constexpr JewelTable JewelStones = {{1, 2, 3, 4, 5, 0},   {1, 2, 4, 6, 8, 0},   {1, 3, 5, 7, 10, 0},
                                    {1, 3, 6, 10, 15, 0}, {1, 3, 7, 12, 18, 0}, {2, 6, 12, 18, 30, 0}};
constexpr JewelTable JewelAttack = {{4, 8, 11, 14, 17, 20},   {5, 9, 13, 17, 21, 25},   {6, 10, 15, 20, 25, 30},
                                    {10, 15, 20, 25, 30, 35}, {15, 20, 25, 30, 35, 40}, {20, 26, 32, 38, 44, 50}};
constexpr JewelTable JewelCrowdControl = {{1, 2, 3, 4, 5, 6},    {2, 3, 4, 5, 7, 9},    {3, 4, 6, 8, 10, 12},
                                          {4, 6, 8, 10, 12, 15}, {5, 7, 9, 12, 15, 18}, {7, 10, 13, 16, 19, 25}};
// Matches JewelCrowdControl except in the grade 6 row, but is a table of its own, so a change to
// one does not reach the other.
constexpr JewelTable JewelCritical = {{1, 2, 3, 4, 5, 6},    {2, 3, 4, 5, 7, 9},    {3, 4, 6, 8, 10, 12},
                                      {4, 6, 8, 10, 12, 15}, {5, 7, 9, 12, 15, 18}, {6, 8, 10, 13, 16, 20}};

// Grades count from 1 and levels from 0: a grade 3 jewel at +2 reads row 2, column 2, which is 15
// in JewelAttack. Null or anything outside the table gives 0.
int JewelValue(const JewelTable& table, const Equipment* jewel) {
    const bool inTable = jewel != nullptr && jewel->grade >= 1 && jewel->grade <= std::ssize(table) &&
                         jewel->upgrade >= 0 && jewel->upgrade < std::ssize(table[0]);
    return inTable ? table[jewel->grade - 1][jewel->upgrade] : 0;
}

/// What one upgrade of a weapon or an armour piece costs.
struct StoneCost {
    std::string_view weaponStone;
    std::string_view armorStone;
    int stones = 0;
    int expandStones = 0;
};

// Indexed by the grade itself, so row 0 is for grade 0, which has no stone code but still an
// expand stone count.
constexpr StoneCost CostByGrade[] = {
    {"", "", 0, 1},
    {"upgradeStone", "upArmorStone", 2, 1},
    {"upgradeStone", "upArmorStone", 3, 1},
    {"upgradeStone", "upArmorStone", 5, 1},
    {"upgradeStone2", "upArmorStone2", 1, 2},
    {"upgradeStone2", "upArmorStone2", 3, 2},
    {"upgradeStone3", "upArmorStone3", 2, 3},
    {"upgradeStone3", "upArmorStone3", 4, 3},
};

// Accessories, jewels and grades past the last row get an empty cost. The signed std::ssize lets a
// negative grade pass the comparison, and std::max then lifts it to row 0.
StoneCost CostOf(const Equipment& item) {
    const bool inTable = CheckThisEquipmentIsWeaponOrArmor(item) && item.grade < std::ssize(CostByGrade);
    return inTable ? CostByGrade[std::max(item.grade, 0)] : StoneCost{};
}

bool IsWeaponOrArmor(Type type) {
    return type >= Type::Weapon && type <= Type::Shoes;
}
bool IsAccessory(Type type) {
    return type >= Type::Belt && type <= Type::Necklace;
}
bool IsJewel(Type type) {
    return type >= Type::Jewel1 && type <= Type::Jewel6;
}

// Both inventories grow by the same two settings, so changing either one resizes equipment and
// jewel space alike. If initE were 50 and eee 10, three expansions would give 80.
int InventoryCapacity(int expansions, const Tables& tables) {
    return tables.variousDataDB.GetInt("initE") + tables.variousDataDB.GetInt("eee") * expansions;
}

/// The weapon and the five armour pieces.
constexpr auto MainSlots = std::span{EquipSlots}.first<6>();

// The test receives a null pointer for an empty slot and must allow for it. The search stops at
// the first slot that passes.
template <class Test>
bool AnySlot(const Character& character, std::span<const Type> slots, Test test) {
    return std::ranges::any_of(slots, [&](Type slot) { return test(character.Slot(slot).get()); });
}

bool IsWorn(const Equipment* piece) {
    return piece != nullptr;
}
bool IsEmpty(const Equipment* piece) {
    return piece == nullptr;
}

// Captures the level by value because the returned test outlives this call. The worn check comes
// first so that an empty slot is never dereferenced; an empty slot does not count as low.
auto IsWornBelow(int upgrade) {
    return [upgrade](const Equipment* piece) { return IsWorn(piece) && piece->upgrade < upgrade; };
}

}  // namespace

bool CheckThisEquipmentIsWeapon(const Equipment& equip) {
    return equip.type == Type::Weapon;
}

bool CheckThisEquipmentIsArmor(const Equipment& equip) {
    return IsWeaponOrArmor(equip.type) && equip.type != Type::Weapon;
}

bool CheckThisEquipmentIsWeaponOrArmor(const Equipment& equip) {
    return IsWeaponOrArmor(equip.type);
}

bool CheckThisEquipmentIsAccessory(const Equipment& equip) {
    return IsAccessory(equip.type);
}

bool CheckJewel(const Equipment& equip) {
    return IsJewel(equip.type);
}

int GetEquipInventoryMaxCount(const PlayerData& player, const Tables& tables) {
    return InventoryCapacity(player.expandEquipInvenCount, tables);
}

int GetJewelInventoryMaxCount(const PlayerData& player, const Tables& tables) {
    return InventoryCapacity(player.expandJewelInvenCount, tables);
}

// The kind alone decides the limit; grade plays no part.
std::optional<int> GetUpgradeLimit(Type type, const Tables& tables) {
    if (IsWeaponOrArmor(type)) {
        return tables.variousDataDB.GetInt("maxUpgradeWA");
    }
    if (IsAccessory(type)) {
        return tables.variousDataDB.GetInt("maxUpgradeAcc");
    }
    if (IsJewel(type)) {
        return tables.variousDataDB.GetInt("maxUpgradeJewel");
    }
    return std::nullopt;
}

std::optional<int> GetUpgradeLimit(const Equipment& item, const Tables& tables) {
    return GetUpgradeLimit(item.type, tables);
}

// An accessory takes the armour branch, where CostOf gives an empty cost and so an empty code.
std::string_view GetUpgradeStoneCode(const Equipment& item) {
    if (CheckJewel(item)) {
        return "jewelUpgrade";
    }
    return CheckThisEquipmentIsWeapon(item) ? CostOf(item).weaponStone : CostOf(item).armorStone;
}

// A jewel's price rises with its level, so grade 4 at +2 needs 6. A weapon or armour piece pays
// the same number at every level of its grade: 3 at grade 5.
int GetRequireUpgradeStoneNumber(const Equipment& item) {
    return CheckJewel(item) ? JewelValue(JewelStones, &item) : CostOf(item).stones;
}

// Jewels and accessories need none at any level, since CostOf gives them an empty cost.
int GetRequireExpandStoneNumber(const Equipment& item) {
    return item.upgrade >= ExpandStoneLevel ? CostOf(item).expandStones : 0;
}

// INT3 is number 10: 9 / 4 = 2 selects the third stat field and 9 % 4 = 1 the amount 3. This holds
// only while BaseStatFields lists the stats in the enum's order.
std::optional<JewelPrefix> GetJewelPrefix(Equipment::SpecialJewelStat specialJewelStat) {
    static constexpr std::array Steps{1, 3, 6, 10};
    const auto number = static_cast<std::size_t>(specialJewelStat);
    // None is 0 and must leave here, as number - 1 would wrap around on the unsigned type.
    if (number < 1 || number > BaseStatFields.size() * Steps.size()) {
        return std::nullopt;
    }
    return JewelPrefix{BaseStatFields[(number - 1) / Steps.size()], Steps[(number - 1) % Steps.size()]};
}

// Changes the jewel in place and returns the same object. Nothing records that the bonus was
// added, so a second call on a STR3 jewel would bring the total to 6.
Equipment& AddJewelSpecialStat(Equipment& jewel) {
    if (const auto prefix = GetJewelPrefix(jewel.specialJewelStat)) {
        jewel.*prefix->stat.value += prefix->bonus;
    }
    return jewel;
}

int JewelMainStatAtkOrMAtk(const Equipment* jewel) {
    return JewelValue(JewelAttack, jewel);
}

int JewelMainStatCcHitOrCcResist(const Equipment* jewel) {
    return JewelValue(JewelCrowdControl, jewel);
}

int JewelMainStatCriticalHitOrCriticalResist(const Equipment* jewel) {
    return JewelValue(JewelCritical, jewel);
}

bool CheckEquippedEquipment(const Character& character) {
    return AnySlot(character, AllSlots, IsWorn);
}

bool CheckEquippedOneEquip(const Character& character) {
    return AnySlot(character, EquipSlots, IsWorn);
}

bool CheckEquippedOneJewel(const Character& character) {
    return AnySlot(character, JewelSlots, IsWorn);
}

bool CheckEquippedUpgradedJewel(const Character& character) {
    return AnySlot(character, JewelSlots, [](const Equipment* jewel) { return IsWorn(jewel) && jewel->upgrade > 0; });
}

// One empty main slot is enough for true. Belt, necklace and ring are not looked at.
bool CheckNotEquippedEquip(const Character& character) {
    return AnySlot(character, MainSlots, IsEmpty);
}

bool CheckNotEquippedJewel(const Character& character) {
    return AnySlot(character, JewelSlots, IsEmpty);
}

// Looks at worn pieces only: a character whose sole main piece is a +12 weapon gives false despite
// the five empty slots.
bool CheckLowUpgradeEquip(const Character& character) {
    return AnySlot(character, MainSlots, IsWornBelow(10));
}

bool CheckLowUpgradeJewel(const Character& character) {
    return AnySlot(character, JewelSlots, IsWornBelow(3));
}

}  // namespace quorvane::Calculator
