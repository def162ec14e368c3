/*
 * Turns a dungeon level from 1 to 10 into what a fight there needs: enemy keys, fee, check texts
 * and scroll reward. The fee and check texts come from the given tables, the scrolls from a fixed
 * list. Outside that range there are no enemies, the fee is the default and the scroll lookup
 * throws.
 */
#include "data/dungeons.hpp"

#include <array>

#include <fmt/format.h>

#include "data/tables.hpp"

namespace quorvane {
namespace {

constexpr int DefaultFee = 30;

constexpr std::array<Dungeons::Scrolls, Dungeon::MaxLevel> ScrollsByLevel{{
    {"expScroll2", 6},
    {"expScroll2", 8},
    {"expScroll2", 10},
    {"expScroll2", 13},
    {"expScroll2", 16},
    {"expScroll3", 6},
    {"expScroll3", 7},
    {"expScroll3", 8},
    {"expScroll3", 10},
    {"expScroll3", 13},
}};

bool IsLevel(int level) {
    return level >= 1 && level <= Dungeon::MaxLevel;
}

}  // namespace

std::vector<std::string> Dungeon::Enemies(int level) const {
    std::vector<std::string> keys;
    for (const std::string_view enemy : {boss, companion}) {
        if (IsLevel(level) && !enemy.empty()) {
            // Level 3 gives the enemy's name followed by "[3", with no closing bracket.
            // `EnemyDB::RandomMonsterExcept` refuses names that contain "[".
            keys.push_back(fmt::format("{}[{}", enemy, level));
        }
    }
    return keys;
}

int Dungeons::Fee(int level, const Tables& tables) {
    return IsLevel(level) ? tables.variousDataDB.GetInt(fmt::format("{}FFee", level)) : DefaultFee;
}

Dungeons::Check Dungeons::CheckOf(int level, const Tables& tables) {
    const std::vector<std::string> pair =
        Split(tables.variousDataDB.GetData(fmt::format("dungeonCheck{}", level)), "/");
    return {.code = pair.at(0), .word = pair.at(1)};
}

Dungeons::Scrolls Dungeons::ScrollsOf(int level) {
    return ScrollsByLevel.at(static_cast<std::size_t>(level - 1));
}

}  // namespace quorvane
