/*
 * Rolls new jewels and improves existing ones from the content tables. RollJewel sets type, grade
 * and prefix, then calls AddJewelOption for each option. That function and StrengthenJewelOption
 * both pick a row through Options, one among the lacking and one among the held, and leave the
 * number to AddRoll. No list of options is kept: a jewel has an option when the field that FieldOf
 * names for it is not zero.
 */
#include "server/jewels.hpp"

#include <cmath>
#include <map>
#include <variant>

#include <fmt/format.h>

#include "data/equipment_rules.hpp"
#include "data/strings.hpp"
#include "platform/random.hpp"
#include "server/content.hpp"

namespace quorvane::server {
namespace {

using OptionField = std::variant<int Equipment::*, double Equipment::*>;

/// Fractional options are rolled in tenths.
constexpr int Tenths = 10;

// The map's types let one table row lead to either an int or a double member. A key that is not
// listed makes `at` throw std::out_of_range.
OptionField FieldOf(const TableRow& option) {
    static const std::map<std::string, OptionField> Fields{
        {"maxHp", &Equipment::maxHp},
        {"maxMp", &Equipment::maxMp},
        {"atk", &Equipment::atk},
        {"matk", &Equipment::matk},
        {"defPercent", &Equipment::defPercent},
        {"mdefPercent", &Equipment::mdefPercent},
        {"speed", &Equipment::speed},
        {"evade", &Equipment::evade},
        {"accuracy", &Equipment::accuracy},
        {"criticalHit", &Equipment::criticalHit},
        {"criticalResist", &Equipment::criticalResist},
        {"criticalDamage", &Equipment::criticalDamage},
        {"ccHit", &Equipment::ccHit},
        {"ccResist", &Equipment::ccResist},
        {"healCriticalHit", &Equipment::healCriticalHit},
        {"healCriticalDamage", &Equipment::healCriticalDamage},
    };
    return Fields.at(option.Key());
}

/// The options of the jewel's socket that it has, or those that it lacks.
std::vector<TableRow> Options(const Equipment& jewel, const Content& content, bool held) {
    // Sockets count from 1 in the table, so the first of JewelSlots gives 1 and the type one above
    // it gives 2. This needs the jewel types to have consecutive values in the enumeration.
    const int socket = static_cast<int>(jewel.type) - static_cast<int>(JewelSlots.front()) + 1;
    std::vector<TableRow> options = content.Rows("JewelOption");
    std::erase_if(options, [&](const TableRow& option) {
        const bool has = std::visit([&](auto field) { return jewel.*field != 0; }, FieldOf(option));
        return has != held || !Contains(option.Text("sockets"), std::to_string(socket));
    });
    return options;
}

void AddRoll(Equipment& jewel, const TableRow& option, const Content& content) {
    const TableRow grade = content.Row("JewelGrade", jewel.grade);
    const int percent = GameRandom().Between(grade.Int("leastRollPercent"), grade.Int("mostRollPercent"));
    const double roll = ParseNumber(content.Text(option.Text("largestRoll"))) * percent / 100;
    const OptionField field = FieldOf(option);
    if (const auto* const whole = std::get_if<int Equipment::*>(&field)) {
        // Rounded up so that even a small positive roll adds at least 1 and the option then counts
        // as held: a largest roll of 10 at 35 percent is 3.5 and adds 4.
        jewel.*(*whole) += static_cast<int>(std::ceil(roll));
    } else {
        double& value = jewel.*std::get<double Equipment::*>(field);
        // The sum is rounded, not the roll alone, which keeps the value in whole tenths over
        // repeated rolls: 1.2 plus 0.37 becomes 1.6.
        value = std::round((value + roll) * Tenths) / Tenths;
    }
}

Equipment::SpecialJewelStat RollPrefix(const Content& content, int grade) {
    const std::string bonus = content.DrawRow("JewelPrefix", fmt::format("grade{}", grade)).Key();
    // The bonus 0 names no member, which stands for no prefix.
    return ParseEnum<Equipment::SpecialJewelStat>(fmt::format("{}{}", GameRandom().Pick(BaseStatFields).name, bonus))
        .value_or(Equipment::SpecialJewelStat::None);
}

}  // namespace

EquipmentPtr RollJewel(const Content& content, int grade, std::optional<Equipment::EquipType> socket) {
    const TableRow odds = content.Row("JewelGrade", grade);
    auto jewel = std::make_shared<Equipment>();
    jewel->type = socket ? *socket : GameRandom().Pick(JewelSlots);
    jewel->itemCode = EnumName(jewel->type);
    jewel->name = jewel->itemCode;
    jewel->grade = grade;
    jewel->specialJewelStat = RollPrefix(content, grade);
    // This is given nothing but the jewel, so the prefix must be on it by now.
    Calculator::AddJewelSpecialStat(*jewel);

    int options = odds.Int("options");
    // Each success earns another try and the first failure ends them. A table value already at mOC
    // or above is kept as it is, without a try.
    while (options < content.Int("mOC") && GameRandom().Percent(odds.Number("extraOptionPercent"))) {
        ++options;
    }
    for (; options > 0; --options) {
        AddJewelOption(*jewel, content);
    }
    return jewel;
}

void AddJewelOption(Equipment& jewel, const Content& content) {
    AddRoll(jewel, GameRandom().Pick(Options(jewel, content, false)), content);
}

void StrengthenJewelOption(Equipment& jewel, const Content& content, int rolls) {
    // Drawn once, before the loop, so that all the rolls go to the same option.
    const TableRow option = GameRandom().Pick(Options(jewel, content, true));
    for (; rolls > 0; --rolls) {
        AddRoll(jewel, option, content);
    }
}

}  // namespace quorvane::server
