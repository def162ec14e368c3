#pragma once

#include <string>
#include <string_view>

#include "data/db_process.hpp"
#include "data/equipment.hpp"

namespace quorvane {

/// The lookups that the item and equipment tables have in common.
class GoodsTable : public DBProcess {
public:
    bool HasCode(std::string_view code) const { return SearchCode(code) != 0; }
    std::string GetNameLanguage(std::string_view code, GameLanguage language = CurrentLanguage()) const;
    std::string GetImageCode(std::string_view itemCode) const;
    int GetGradeFromCode(std::string_view itemCode) const;
    /// The header text "code" when no row has the name.
    std::string GetCodeFromKoreanName(std::string_view koreanName) const;
    std::string GetNameLanguageFromKoreanName(std::string_view koreanName,
                                              GameLanguage language = CurrentLanguage()) const;
};

/// The stackable items.
class ItemData : public GoodsTable {
public:
    std::string GetItemDescriptionLanguage(std::string_view code, GameLanguage language = CurrentLanguage()) const;
    int GetItemCost(std::string_view code) const;
};

/// The equipment pieces. Jewels have no rows.
class EquipmentData : public GoodsTable {
public:
    using AtkOrMAtk = quorvane::AtkOrMAtk;

    /// A new piece with its upgrade bonus. Null for the empty code; an unknown code throws.
    static EquipmentPtr GetEquipmentData(std::string_view itemCode, int upgrade = 0, bool locker = false,
                                         const Tables& tables = GameTables());

    /// The whole bonus of a piece of that grade at that upgrade level.
    static int GetWeaponUpgradeIncreaseValue(int grade, int upgrade, const Tables& tables = GameTables());
    static int GetArmorUpgradeIncreaseValue(int grade, int upgrade, const Tables& tables = GameTables());
    static int GetNecklaceUpgradeIncreaseValue(int grade, int upgrade, const Tables& tables = GameTables());
    static int GetRingUpgradeIncreaseValue(int grade, int upgrade, const Tables& tables = GameTables());
    static int GetBeltUpgradeIncreaseValue(int grade, int upgrade, const Tables& tables = GameTables());
};

}  // namespace quorvane
