/*
 * Renders a piece of equipment as text: its name, its stats and what an upgrade adds. `OptionsOf`
 * lists the ordinary stats in one fixed order, and both the rendering and the counting work from
 * that list, while base stats and a jewel's main stat have their own methods. Given an earlier
 * state of the piece, a method colours the lines whose value differs from it; without one, nothing
 * is coloured. Nothing here changes the piece.
 */
#include "data/equipment.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/equipment_rules.hpp"
#include "data/tables.hpp"

namespace quorvane {
namespace {

using Type = Equipment::EquipType;

/// One line of a piece's description.
struct Option {
    std::string_view key;
    double value = 0;
    double upgradeBonus = 0;  // shown with the value, but not compared
    // False for the stats that `GetJewelOptionCount` leaves out.
    bool onJewels = true;

    bool IsShown() const { return value != 0 || upgradeBonus != 0; }
};

// The order here is the order on screen. It is the same for each piece, which lets `GetOptions`
// compare two pieces index by index.
auto OptionsOf(const Equipment& piece) {
    // The cast is explicit because braces do not allow an `int` variable to narrow to `double`.
    const auto real = [](int value) { return static_cast<double>(value); };
    return std::to_array<Option>({
        {"maxHp", real(piece.maxHp)},
        {"maxMp", real(piece.maxMp)},
        {"atk", real(piece.atk), real(piece.addAtk)},
        {"matk", real(piece.matk), real(piece.addMAtk)},
        {"defPercent", real(piece.defPercent)},
        {"mdefPercent", real(piece.mdefPercent)},
        {"def", real(piece.def), 0, false},
        {"mdef", real(piece.mdef), 0, false},
        {"evade", piece.evade},
        {"accuracy", piece.accuracy},
        {"criticalHit", piece.criticalHit},
        {"criticalResist", piece.criticalResist},
        {"criticalDamage", piece.criticalDamage},
        {"speed", real(piece.speed)},
        {"ccHit", piece.ccHit},
        {"ccResist", piece.ccResist},
        {"healCriticalHit", piece.healCriticalHit},
        {"healCriticalDamage", piece.healCriticalDamage},
        {"dealAmplification", piece.dealAmplification, 0, false},
    });
}

/// Seven digits are all that a float holds, and more than any stat needs.
std::string Labelled(std::string_view key, double value) {
    // A float of 0.1 becomes about 0.10000000149 as a double, and seven digits print it as 0.1
    // again.
    return fmt::format("{}   {:.7g}", Localize::Get(key), value);
}

std::string Line(std::string_view key, double value, bool changed, std::string_view ending = "\n") {
    // The ending is added before the colouring, so the line break lies inside the colour tag.
    const std::string line = Labelled(key, value).append(ending);
    return changed ? Equipment::EmphasisColoring(line) : line;
}

/// A bonus that two stats share; the first gets the larger half.
std::string SharedBonus(std::string_view firstKey, std::string_view secondKey, int bonus) {
    // A bonus of 7 is split into 4 and 3, so the two lines add up to the whole bonus.
    const int half = bonus / 2;
    return Labelled(firstKey, bonus - half) + "\n" + Labelled(secondKey, half);
}

std::string WithUpgrade(std::string name, int upgrade) {
    return upgrade == 0 ? std::move(name) : fmt::format("{} +{}", name, upgrade);
}

struct MainStat {
    std::string_view key;
    int (*value)(const Equipment*);
};

// The entries follow `Jewel1` to `Jewel6`. Sockets 3 and 4 share one function, as do 5 and 6, and
// differ only in the label.
constexpr MainStat MainStatBySocket[] = {
    {"atk/matk", Calculator::JewelMainStatAtkOrMAtk},
    {"atk/matk", Calculator::JewelMainStatAtkOrMAtk},
    {"ccHit", Calculator::JewelMainStatCcHitOrCcResist},
    {"ccResist", Calculator::JewelMainStatCcHitOrCcResist},
    {"criticalHit", Calculator::JewelMainStatCriticalHitOrCriticalResist},
    {"criticalResist", Calculator::JewelMainStatCriticalHitOrCriticalResist},
};

}  // namespace

EquipmentPtr Equipment::Copy() const {
    return std::make_shared<Equipment>(*this);
}

bool Equipment::CheckFullUpgrade(const Tables& tables) const {
    const std::optional<int> limit = Calculator::GetUpgradeLimit(type, tables);
    // A type without an upgrade limit never counts as fully upgraded.
    return limit && upgrade >= *limit;
}

std::string Equipment::RenderEquipmentData() const {
    return Localize::Get(EnumName(type)) + "\n" + RenderEquipmentDataOnlyOption();
}

std::string Equipment::RenderEquipmentDataOnlyOption(bool exceptionSpecialStat, const Equipment* before) const {
    return (exceptionSpecialStat ? "" : GetEquipmentOnlyPrefixOption()) + GetJewelMainOption() + GetOptions(before);
}

std::string Equipment::RenderJewelUpgradeOption(const Equipment* before) const {
    return RenderEquipmentDataOnlyOption(true, before);
}

std::string Equipment::GetEquipmentOnlyPrefixOption(const Equipment* before) const {
    std::string lines;
    for (const auto& [key, stat] : BaseStatFields) {
        // A base stat that is now 0 gets no line, even if the earlier piece had it.
        if (this->*stat != 0) {
            lines += Line(key, this->*stat, before != nullptr && before->*stat != this->*stat);
        }
    }
    return lines;
}

std::string Equipment::GetJewelMainOption(const Equipment* before) const {
    if (!Calculator::CheckJewel(*this)) {
        return {};
    }
    // The check above must come first, as the index is valid only for the six jewel types:
    // `Jewel3` gives 2, the "ccHit" entry.
    const MainStat& stat = MainStatBySocket[static_cast<int>(type) - static_cast<int>(Type::Jewel1)];
    return Line(stat.key, stat.value(this), before != nullptr && stat.value(before) != stat.value(this), "\n\n");
}

std::string Equipment::GetOptions(const Equipment* before) const {
    constexpr double Tolerance = 0.01;
    const auto options = OptionsOf(*this);
    // Without an earlier piece this one is compared with itself, so each difference is 0 and
    // nothing is coloured.
    const auto earlier = OptionsOf(before != nullptr ? *before : *this);
    std::string lines;
    for (std::size_t index = 0; index < options.size(); ++index) {
        if (const Option& option = options[index]; option.IsShown()) {
            // The tolerance keeps float rounding from colouring a line. An attack of 50 with an
            // upgrade bonus of 5 is shown as 55, but it is the 50 that is compared.
            const bool changed = std::abs(option.value - earlier[index].value) > Tolerance;
            lines += Line(option.key, option.value + option.upgradeBonus, changed);
        }
    }
    return lines;
}

std::string Equipment::EmphasisColoring(std::string_view data) {
    return fmt::format("<color=yellow>{}</color>", data);
}

int Equipment::GetOptionCount() const {
    // An option that has only an upgrade bonus counts here, as it has a line on screen.
    return static_cast<int>(std::ranges::count_if(OptionsOf(*this), &Option::IsShown));
}

int Equipment::GetJewelOptionCount() const {
    // Unlike `GetOptionCount`, this ignores upgrade bonuses and skips flat defence, flat magic
    // defence and damage amplification.
    return static_cast<int>(std::ranges::count_if(
        OptionsOf(*this), [](const Option& option) { return option.onJewels && option.value != 0; }));
}

std::string Equipment::GetNameAndUpgradeValue() const {
    return Calculator::CheckJewel(*this) ? GetJewelNameAndUpgrade(false)
                                         : WithUpgrade(GameTables().equipmentDB.GetNameLanguage(itemCode), upgrade);
}

std::string Equipment::GetNameAndNextUpgradeValue() const {
    return Calculator::CheckJewel(*this) ? GetJewelNameAndUpgrade(true)
                                         : WithUpgrade(GameTables().equipmentDB.GetNameLanguage(itemCode), upgrade + 1);
}

std::string Equipment::GetJewelNameAndUpgrade(bool nextUpgrade) const {
    // The pattern that joins prefix and name comes from the language table, so it can only be
    // checked when it runs; fmt throws if it is malformed.
    const std::string jewel = Calculator::CheckJewel(*this) ? Localize::Get(EnumName(type)) : "";
    // Japanese and Chinese set the prefix against the name, without a space.
    const std::string named =
        specialJewelStat == SpecialJewelStat::None
            ? jewel
            : fmt::format(fmt::runtime(Localize::Get("보석:수식이름")), GetJewelPrefixName(), jewel);
    return WithUpgrade(named, nextUpgrade ? upgrade + 1 : upgrade);
}

std::string Equipment::GetJewelPrefixName() const {
    // `STR10` becomes the key "jstr10".
    return specialJewelStat == SpecialJewelStat::None ? ""
                                                      : Localize::Get("j" + ToLowerAscii(EnumName(specialJewelStat)));
}

std::string Equipment::GetJewelPrefixStatInfo() const {
    const auto prefix = Calculator::GetJewelPrefix(specialJewelStat);
    return prefix ? fmt::format("{} +{}", Localize::Get(prefix->stat.name), prefix->bonus) : "";
}

std::string Equipment::GetUpgradeOptionString(int inputGrade, int inputUpgrade) const {
    // Armour is tested first because it is recognised by a rule and not by a single type; the
    // switch handles the other types, and one with no upgrade bonus gives an empty text. Grade and
    // upgrade are arguments, so a level other than the piece's own can be shown.
    if (Calculator::CheckThisEquipmentIsArmor(*this)) {
        return GetArmorUpgradeOptionString(EquipmentData::GetArmorUpgradeIncreaseValue(inputGrade, inputUpgrade));
    }
    switch (type) {
        case Type::Weapon:
            return GetWeaponUpgradeOptionString(EquipmentData::GetWeaponUpgradeIncreaseValue(inputGrade, inputUpgrade));
        case Type::Belt:
            return GetBeltUpgradeOptionString(EquipmentData::GetBeltUpgradeIncreaseValue(inputGrade, inputUpgrade));
        case Type::Ring:
            return GetRingUpgradeOptionString(EquipmentData::GetRingUpgradeIncreaseValue(inputGrade, inputUpgrade));
        case Type::Necklace:
            return GetNecklaceUpgradeOptionString(
                EquipmentData::GetNecklaceUpgradeIncreaseValue(inputGrade, inputUpgrade));
        default:
            return {};
    }
}

std::string Equipment::GetWeaponUpgradeOptionString(int upgradeStatValue) const {
    // The increase is one number for the weapon. It goes whole to attack or magic attack, or is
    // shared when the weapon has both.
    switch (atkmatk) {
        case AtkOrMAtk::ATK:
            return Labelled("공증", upgradeStatValue);
        case AtkOrMAtk::MATK:
            return Labelled("마증", upgradeStatValue);
        case AtkOrMAtk::ATKMATK:
            return SharedBonus("공증", "마증", upgradeStatValue);
        default:
            return {};
    }
}

std::string Equipment::GetArmorUpgradeOptionString(int upgradeStatValue) {
    return SharedBonus("뎀방증", "마뎀방증", upgradeStatValue);
}

std::string Equipment::GetBeltUpgradeOptionString(int upgradeStatValue) {
    return Labelled("속증", upgradeStatValue);
}

std::string Equipment::GetRingUpgradeOptionString(int upgradeStatValue) {
    return Labelled("뎀증폭증", upgradeStatValue);
}

std::string Equipment::GetNecklaceUpgradeOptionString(int upgradeStatValue) {
    return Labelled("올스탯증", upgradeStatValue);
}

}  // namespace quorvane
