#pragma once

#include <array>
#include <string_view>

namespace quorvane {

/// The six base stats of a character, or bonuses to them.
struct BaseStats {
    int strength = 0;
    int dexterity = 0;
    int intelligence = 0;
    int constitution = 0;
    int wisdom = 0;
    int luck = 0;

    bool operator==(const BaseStats&) const = default;
};

struct BaseStatField {
    std::string_view name;  // as a table column and as a language key
    int BaseStats::* value;
};

inline constexpr std::array<BaseStatField, 6> BaseStatFields{{
    {"STR", &BaseStats::strength},
    {"DEX", &BaseStats::dexterity},
    {"INT", &BaseStats::intelligence},
    {"CON", &BaseStats::constitution},
    {"WIS", &BaseStats::wisdom},
    {"LUK", &BaseStats::luck},
}};

}  // namespace quorvane
