/*
 * Reads goods from the tables and builds equipment pieces with their upgrade bonuses. A piece
 * starts from its table row: its stat text sets the base values, and then the bonus for its type,
 * grade and upgrade is added on top. Grades select a row of step sizes, and the upgrade limit of
 * the type caps how many levels count. The public bonus functions use the same sums as the
 * builder, so a displayed bonus agrees with the built piece.
 */
#include "data/item_tables.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "data/data_error.hpp"
#include "data/equipment_rules.hpp"
#include "data/percent.hpp"
#include "data/tables.hpp"
#include "data/word_table.hpp"

namespace quorvane {
namespace {

using Type = Equipment::EquipType;

// Filled by position, so the order must follow the members of `LanguageColumns`.
constexpr LanguageColumns DescriptionColumns{"KoreanDescription", "EnglishDesc", "JapaneseDesc", "ChineseDesc",
                                             "SpanishDesc"};

constexpr Word<Type> TypeLetters[] = {{"W", Type::Weapon}, {"H", Type::Head},   {"A", Type::Top},
                                      {"P", Type::Bottom}, {"G", Type::Gloves}, {"S", Type::Shoes},
                                      {"B", Type::Belt},   {"R", Type::Ring},   {"N", Type::Necklace}};

constexpr Word<int Equipment::*> WholeStats[] = {{"HP", &Equipment::maxHp},        {"MP", &Equipment::maxMp},
                                                 {"atk", &Equipment::atk},         {"matk", &Equipment::matk},
                                                 {"defp", &Equipment::defPercent}, {"mdefp", &Equipment::mdefPercent},
                                                 {"speed", &Equipment::speed}};

// The stat text gives whole numbers here too; they are only stored as `double`.
constexpr Word<double Equipment::*> RealStats[] = {
    {"evade", &Equipment::evade},         {"accuracy", &Equipment::accuracy},
    {"critHit", &Equipment::criticalHit}, {"critDam", &Equipment::criticalDamage},
    {"efHit", &Equipment::ccHit},         {"efRes", &Equipment::ccResist}};

/// What one upgrade level adds at first and later on.
struct Steps {
    int first;
    int later;
};

// `Steps` is read in two ways. For weapons and armour `first` applies to each of levels 1 to 10
// and `later` to each of 11 to 20; for necklaces `first` is level 1 alone and `later` each level
// after it. Rings and belts gain the same amount at every level.
struct GradeBonus {
    Steps weapon;
    Steps armor;
    Steps necklace;
    int ring;
    int belt;
};

constexpr GradeBonus GradeBonuses[] = {
    {{1, 3}, {1, 1}, {3, 2}, 1, 3},        // grade 1
    {{1, 4}, {1, 2}, {5, 3}, 2, 4},        // grade 2
    {{2, 5}, {2, 2}, {8, 4}, 3, 6},        // grade 3
    {{3, 6}, {2, 3}, {12, 6}, 4, 9},       // grade 4
    {{5, 9}, {3, 6}, {18, 9}, 5, 13},      // grade 5
    {{8, 13}, {4, 8}, {25, 13}, 6, 18},    // grade 6
    {{11, 17}, {5, 10}, {40, 20}, 7, 24},  // grade 7
};

// A grade outside the table gets zeros, so its upgrades add nothing.
GradeBonus BonusOf(int grade) {
    return grade >= 1 && grade <= std::ssize(GradeBonuses) ? GradeBonuses[grade - 1] : GradeBonus{};
}

/// The upgrade levels that count for a kind of piece.
int CountedLevels(Type type, int upgrade, const Tables& tables) {
    // A type without an upgrade limit counts no levels. With a limit of 15, an upgrade of 20
    // counts as 15.
    return upgrade < 1 ? 0 : std::max(0, std::min(upgrade, Calculator::GetUpgradeLimit(type, tables).value_or(0)));
}

/// Weapons and armour grow by ten small steps, ten larger ones, and then ten times by a factor.
int CompoundBonus(Steps steps, float factor, int levels) {
    static constexpr int Band = 10;
    // The share of the levels that falls into one band: 22 levels give 10, 10 and 2. Levels above
    // 30 fall into no band and add nothing.
    const auto inBand = [levels](int band) { return std::clamp(levels - band * Band, 0, Band); };
    auto total = static_cast<float>(steps.first * inBand(0) + steps.later * inBand(1));
    // The factor applies to the whole sum so far, and the fraction is dropped only at the end. A
    // grade 1 weapon with 22 counted levels has 10 + 30 = 40, then 48, then about 57.6 before
    // truncation.
    for (int level = 0; level < inBand(2); ++level) {
        total *= factor;
    }
    return Calculator::Truncate(total);
}

// Values are assigned, not added, so the order of the parts matters: "AllStat:2/STR:5" leaves STR
// at 5, while the reverse leaves it at 2. A key that no table knows changes nothing.
void SetStat(Equipment& piece, std::string_view key, int value) {
    for (const auto& [name, stat] : BaseStatFields) {
        if (key == name || key == "AllStat") {
            piece.*stat = value;
        }
    }
    if (const auto whole = LookUp(WholeStats, key)) {
        piece.*whole = value;
    } else if (const auto real = LookUp(RealStats, key)) {
        piece.*real = value;
    }
}

/// Applies a stat text such as "atk:12/STR:3".
void ParseStats(Equipment& piece, std::string_view text) {
    for (const std::string& part : SplitNonEmpty(text, "/")) {
        const std::vector<std::string> pieces = Split(part, ":");
        if (pieces.size() < 2) {
            throw DataError{fmt::format("equipment {}: the stat '{}' has no value", piece.itemCode, part)};
        }
        SetStat(piece, pieces[0], ParseInt(pieces[1]));
    }
}

// Also runs for an upgrade of 0, since it sets `atkmatk` as well. The kind is judged by the base
// attack values, so the stat text must have been applied before.
void AddWeaponBonus(Equipment& weapon, int bonus) {
    if (weapon.atk > 0 && weapon.matk > 0) {
        weapon.atkmatk = AtkOrMAtk::ATKMATK;
        // The first half takes the odd point, so nothing is lost: a bonus of 7 becomes 4 and 3.
        weapon.addAtk += bonus - bonus / 2;
        weapon.addMAtk += bonus / 2;
    } else if (weapon.atk > 0) {
        weapon.atkmatk = AtkOrMAtk::ATK;
        weapon.addAtk += bonus;
    } else if (weapon.matk > 0) {
        weapon.atkmatk = AtkOrMAtk::MATK;
        weapon.addMAtk += bonus;
    }
}

// Adds to what is there, so it must run exactly once per piece and after `ParseStats`, which would
// overwrite the bonus. Weapons keep their bonus in separate fields; the other types mix it into
// the stats themselves.
void AddUpgradeBonus(Equipment& piece, const Tables& tables) {
    const int grade = piece.grade;
    const int upgrade = piece.upgrade;
    if (piece.type == Type::Weapon) {
        AddWeaponBonus(piece, EquipmentData::GetWeaponUpgradeIncreaseValue(grade, upgrade, tables));
    } else if (Calculator::CheckThisEquipmentIsArmor(piece)) {
        const int bonus = EquipmentData::GetArmorUpgradeIncreaseValue(grade, upgrade, tables);
        piece.def += bonus - bonus / 2;
        piece.mdef += bonus / 2;
    } else if (piece.type == Type::Belt) {
        piece.speed += EquipmentData::GetBeltUpgradeIncreaseValue(grade, upgrade, tables);
    } else if (piece.type == Type::Ring) {
        piece.dealAmplification +=
            static_cast<float>(EquipmentData::GetRingUpgradeIncreaseValue(grade, upgrade, tables));
    } else if (piece.type == Type::Necklace) {
        const int bonus = EquipmentData::GetNecklaceUpgradeIncreaseValue(grade, upgrade, tables);
        // Every base stat gets the full bonus; it is not shared out among them.
        for (const BaseStatField& stat : BaseStatFields) {
            piece.*stat.value += bonus;
        }
    }
}

}  // namespace

std::string GoodsTable::GetNameLanguage(std::string_view code, GameLanguage language) const {
    return LocalizedCell(SearchData(code), NameColumns, language);
}

std::string GoodsTable::GetImageCode(std::string_view itemCode) const {
    return Cell(SearchData(itemCode), "Icon");
}

int GoodsTable::GetGradeFromCode(std::string_view itemCode) const {
    return Int(SearchCode(itemCode), "grade");
}

// Searches the column of Korean names instead of the codes, then reads the code from the row
// found.
std::string GoodsTable::GetCodeFromKoreanName(std::string_view koreanName) const {
    return Cell(SearchData(koreanName, SearchDataHorizontal(NameColumns.korean)), "code");
}

std::string GoodsTable::GetNameLanguageFromKoreanName(std::string_view koreanName, GameLanguage language) const {
    return GetNameLanguage(GetCodeFromKoreanName(koreanName), language);
}

std::string ItemData::GetItemDescriptionLanguage(std::string_view code, GameLanguage language) const {
    return LocalizedCell(SearchData(code), DescriptionColumns, language);
}

// A negative price keeps the item out of the gold shop.
int ItemData::GetItemCost(std::string_view code) const {
    return Int(SearchData(code), "ShopPrice");
}

// An empty code means no piece and gives null, while an unknown code throws `DataError`.
EquipmentPtr EquipmentData::GetEquipmentData(std::string_view itemCode, int upgrade, bool locker,
                                             const Tables& tables) {
    if (itemCode.empty()) {
        return nullptr;
    }
    const EquipmentData& table = tables.equipmentDB;
    const std::optional<int> row = table.FindRow(itemCode);
    if (!row) {
        throw DataError{fmt::format("there is no equipment '{}'", itemCode)};
    }

    auto piece = std::make_shared<Equipment>();
    // Set before the stats are parsed, because the error for a bad stat text names this code.
    piece->itemCode = table.Cell(*row, "code");
    piece->name = table.LocalizedCell(*row, NameColumns, tables.language);
    piece->type = LookUp(TypeLetters, table.Cell(*row, "Type"), Type::Null);
    piece->grade = table.Int(*row, "grade");
    // Stored as given; the upgrade limit caps only the bonus.
    piece->upgrade = upgrade;
    piece->locker = locker;
    // The bonus step below reads the type, grade, upgrade and base stats, so all of them must be
    // filled in by then.
    ParseStats(*piece, table.Cell(*row, "Data"));
    AddUpgradeBonus(*piece, tables);
    return piece;
}

// Grade 7 with 11 counted levels gives 10 * 11 + 17 = 127.
int EquipmentData::GetWeaponUpgradeIncreaseValue(int grade, int upgrade, const Tables& tables) {
    constexpr float Factor = 1.2F;
    return CompoundBonus(BonusOf(grade).weapon, Factor, CountedLevels(Type::Weapon, upgrade, tables));
}

// The upgrade limit of `Top` stands for all armour, since no type is passed in.
int EquipmentData::GetArmorUpgradeIncreaseValue(int grade, int upgrade, const Tables& tables) {
    constexpr float Factor = 1.14F;
    return CompoundBonus(BonusOf(grade).armor, Factor, CountedLevels(Type::Top, upgrade, tables));
}

int EquipmentData::GetNecklaceUpgradeIncreaseValue(int grade, int upgrade, const Tables& tables) {
    const Steps steps = BonusOf(grade).necklace;
    const int levels = CountedLevels(Type::Necklace, upgrade, tables);
    // Grade 2 with 4 levels gives 5 + 3 * 3 = 14. Without the test for 0, a necklace that is not
    // upgraded would get 5 - 3 = 2.
    return levels == 0 ? 0 : steps.first + steps.later * (levels - 1);
}

int EquipmentData::GetRingUpgradeIncreaseValue(int grade, int upgrade, const Tables& tables) {
    return BonusOf(grade).ring * CountedLevels(Type::Ring, upgrade, tables);
}

// Linear in the counted levels: grade 4 with 10 levels gives 90.
int EquipmentData::GetBeltUpgradeIncreaseValue(int grade, int upgrade, const Tables& tables) {
    return BonusOf(grade).belt * CountedLevels(Type::Belt, upgrade, tables);
}

}  // namespace quorvane
