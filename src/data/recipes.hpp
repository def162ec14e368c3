#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/fwd.hpp"

namespace quorvane {

/// The sections of the crafting table, in the order of their tabs.
enum class CraftingItemType : std::uint8_t { Item, Weapon, Head, Armor, Pants, Gloves, Shoes, Belt };

/// How many times over an item can be crafted at once. Equipment is made one piece at a time.
inline constexpr std::array CraftingMultiples{1, 2, 3, 10, 100, 1000};

/// A row of the crafting table.
struct Recipe {
    struct Amount {
        std::string code;
        std::int64_t count = 1;
    };

    /// The result cell as it is written, by which the server finds the row.
    std::string itemBaseData;
    CraftingItemType section = CraftingItemType::Item;
    Amount result;
    /// For one craft. Gold, if it takes any, comes last under the code "gold".
    std::vector<Amount> costs;

    bool MakesEquipment() const { return section != CraftingItemType::Item; }
};

std::vector<Recipe> ReadRecipes(const Tables& tables = GameTables());

/// Whether the player can hold the outcome of crafting the recipe that many times.
bool HasRoomForCraft(const Recipe& recipe, int multiple, const PlayerData& player = CurrentPlayer(),
                     const Tables& tables = GameTables());

}  // namespace quorvane
