#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/player_data.hpp"

namespace quorvane {

/// One of the four dungeons. Each has ten levels with a boss on each, and a win costs a ticket and a fee.
struct Dungeon {
    static constexpr int MaxLevel = 10;

    /// The language key of its name.
    std::string_view name;
    /// Names in the enemy table, without the level. Only the witch has a companion.
    std::string_view boss;
    std::string_view companion;
    /// An item code.
    std::string_view ticket;
    std::string_view rewardFunction;
    /// The highest level that a player has cleared.
    int PlayerData::* cleared;

    /// The enemy table's keys for a level, the boss first; none for a level that does not exist.
    [[nodiscard]] std::vector<std::string> Enemies(int level) const;
};

namespace Dungeons {

// clang-format off
inline constexpr Dungeon Jewel{"보석던전", "보석 골렘", "", "jewelDTicket", "RewardJewelDungeon",
                               &PlayerData::clearedJewelDungeon};
inline constexpr Dungeon Gold{"보물던전", "거대 미믹", "", "goldDTicket", "RewardTreasureDungeon",
                              &PlayerData::clearedGoldDungeon};
inline constexpr Dungeon Witch{"마녀", "마녀 사미라", "마법 인형", "witchDTicket", "RewardWitchDungeon",
                               &PlayerData::clearedWitchDungeon};
inline constexpr Dungeon Exp{"경험던전", "소환술사", "", "expDTicket", "RewardExpDungeon",
                             &PlayerData::clearedExpDungeon};
// clang-format on

/// The gold that a win on this level costs, in any dungeon.
int Fee(int level, const Tables& tables = GameTables());

/// What a claim quotes to show which level was fought.
struct Check {
    std::string code;
    std::string word;
};
Check CheckOf(int level, const Tables& tables = GameTables());

/// What a level of the experience dungeon pays. Throws for a level that does not exist.
struct Scrolls {
    std::string_view itemCode;
    int count = 0;
};
Scrolls ScrollsOf(int level);

}  // namespace Dungeons
}  // namespace quorvane
