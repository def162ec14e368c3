/*
 * Holds the plain record for one worn piece or jewel, with its stats and the text it can show
 * about itself, and the slot lists used to walk over what a character wears. Kind, grade and
 * upgrade level together drive the rules in equipment_rules.cpp, which look up costs and jewel
 * stats from them. Those rules compute on the enumerators' numbers and on the order of the slot
 * lists, so the order of both is part of the contract.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/base_stats.hpp"
#include "data/enum_names.hpp"
#include "data/fwd.hpp"

namespace quorvane {

/// Which attack a weapon's upgrade bonus raises.
enum class AtkOrMAtk : std::uint8_t { Null, ATK, MATK, ATKMATK };

/// One equipment piece or jewel. A jewel's base stats include its prefix bonus (`Calculator::AddJewelSpecialStat`).
struct Equipment : BaseStats {
    // The order matters: the kind checks in equipment_rules.cpp test ranges, Weapon to Shoes, Belt
    // to Necklace and Jewel1 to Jewel6. A new kind placed inside a range joins that group, and
    // Null stays outside them all.
    enum class EquipType : std::uint8_t {
        Null,
        Weapon,
        Head,
        Top,
        Bottom,
        Gloves,
        Shoes,
        Belt,
        Ring,
        Necklace,
        Jewel1,
        Jewel2,
        Jewel3,
        Jewel4,
        Jewel5,
        Jewel6
    };
    // GetJewelPrefix decodes these by position, four amounts (1, 3, 6, 10) to a stat. DEX6 is
    // number 7, so (7 - 1) / 4 = 1 picks the second stat and (7 - 1) % 4 = 2 picks the amount 6.
    // Inserting or reordering members breaks that sum.
    enum class SpecialJewelStat : std::uint8_t {
        None,
        STR1,
        STR3,
        STR6,
        STR10,
        DEX1,
        DEX3,
        DEX6,
        DEX10,
        INT1,
        INT3,
        INT6,
        INT10,
        CON1,
        CON3,
        CON6,
        CON10,
        WIS1,
        WIS3,
        WIS6,
        WIS10,
        LUK1,
        LUK3,
        LUK6,
        LUK10
    };

    std::string name;
    std::string itemCode;
    // Selects the row of the cost and jewel tables: 1 to 6 for a jewel, up to 7 for a weapon or
    // armour piece.
    int grade = 0;
    int upgrade = 0;
    bool locker = false;
    EquipType type = EquipType::Null;
    SpecialJewelStat specialJewelStat = SpecialJewelStat::None;
    int maxHp = 0;
    int maxMp = 0;
    int atk = 0;
    int matk = 0;
    int addAtk = 0;
    int addMAtk = 0;
    int defPercent = 0;
    int mdefPercent = 0;
    int def = 0;
    int mdef = 0;
    double evade = 0;
    double accuracy = 0;
    double criticalHit = 0;
    double criticalResist = 0;
    double criticalDamage = 0;
    int speed = 0;
    double ccHit = 0;
    double ccResist = 0;
    double healCriticalHit = 0;
    double healCriticalDamage = 0;
    float dealAmplification = 0;
    AtkOrMAtk atkmatk = AtkOrMAtk::Null;

    // Compares every field as well as the base stats, the lock and upgrade level included, and the
    // floating-point stats exactly.
    bool operator==(const Equipment&) const = default;

    EquipmentPtr Copy() const;
    bool CheckFullUpgrade(const Tables& tables = GameTables()) const;

    /// Descriptions, one stat to a line. Lines whose value differs from that of `before` are highlighted.
    std::string RenderEquipmentData() const;
    std::string RenderEquipmentDataOnlyOption(bool exceptionSpecialStat = false,
                                              const Equipment* before = nullptr) const;
    std::string RenderJewelUpgradeOption(const Equipment* before) const;
    std::string GetEquipmentOnlyPrefixOption(const Equipment* before = nullptr) const;
    std::string GetJewelMainOption(const Equipment* before = nullptr) const;
    std::string GetOptions(const Equipment* before = nullptr) const;
    static std::string EmphasisColoring(std::string_view data);
    int GetOptionCount() const;
    int GetJewelOptionCount() const;

    std::string GetNameAndUpgradeValue() const;
    std::string GetNameAndNextUpgradeValue() const;
    std::string GetJewelNameAndUpgrade(bool nextUpgrade) const;
    std::string GetJewelPrefixName() const;
    std::string GetJewelPrefixStatInfo() const;

    /// What a piece of this kind gains in all from upgrades at that grade and level.
    std::string GetUpgradeOptionString(int inputGrade, int inputUpgrade) const;
    std::string GetWeaponUpgradeOptionString(int upgradeStatValue) const;
    static std::string GetArmorUpgradeOptionString(int upgradeStatValue);
    static std::string GetBeltUpgradeOptionString(int upgradeStatValue);
    static std::string GetRingUpgradeOptionString(int upgradeStatValue);
    static std::string GetNecklaceUpgradeOptionString(int upgradeStatValue);
};

/// A character's nine equipment slots, six jewel sockets, and all fifteen.
inline constexpr auto EquipSlots = [] {
    using enum Equipment::EquipType;
    // The weapon and the five armour pieces must stay the first six, because equipment_rules.cpp
    // cuts its main slots off the front of this list.
    return std::array{Weapon, Head, Top, Bottom, Gloves, Shoes, Belt, Necklace, Ring};
}();
inline constexpr auto JewelSlots = [] {
    using enum Equipment::EquipType;
    return std::array{Jewel1, Jewel2, Jewel3, Jewel4, Jewel5, Jewel6};
}();
// Written out separately from the two lists above, so a slot added to one of them must be added
// here too.
inline constexpr auto AllSlots = [] {
    using enum Equipment::EquipType;
    return std::array{Weapon, Head,   Top,    Bottom, Gloves, Shoes,  Belt,  Necklace,
                      Ring,   Jewel1, Jewel2, Jewel3, Jewel4, Jewel5, Jewel6};
}();

EnumNames MemberNames(Equipment::EquipType);
EnumNames MemberNames(Equipment::SpecialJewelStat);
EnumNames MemberNames(AtkOrMAtk);

}  // namespace quorvane
