/*
 * Turns the crafting table into recipes and tells whether the player has room for what a recipe
 * makes. ReadRecipes goes through the rows in order: a marker in the result column opens a
 * section, and the rows after it belong to that section until the next marker.
 */
#include "data/recipes.hpp"

#include <algorithm>

#include "data/equipment_rules.hpp"
#include "data/player_data.hpp"
#include "data/tables.hpp"

namespace quorvane {
namespace {

/// The first is the result column's header; each of the others starts its section.
constexpr auto Markers =
    std::to_array<std::string_view>({"-아이템-", "-무기-", "-투구-", "-갑옷-", "-각반-", "-장갑-", "-신발-", "-벨트-"});

/// "code-count", or the code alone for one.
Recipe::Amount ParseAmount(std::string_view text) {
    // "potion-3" gives a count of 3, while "potion" and "potion-" both give 1.
    const std::vector<std::string> parts = Split(text, "-");
    return {.code = parts[0], .count = parts.size() > 1 && !parts[1].empty() ? ParseInt(parts[1]) : 1};
}

Recipe ReadRecipe(const DBProcess& table, int row, CraftingItemType section) {
    const std::string& cell = table.Cell(row, Markers.front());
    Recipe recipe{.itemBaseData = cell, .section = section, .result = ParseAmount(cell), .costs = {}};
    for (const std::string& part : SplitNonEmpty(table.Cell(row, "재료"), "/")) {
        recipe.costs.push_back(ParseAmount(part));
    }
    if (const int gold = table.IntOrZero(row, "골드"); gold > 0) {
        recipe.costs.push_back({.code = "gold", .count = gold});
    }
    return recipe;
}

}  // namespace

std::vector<Recipe> ReadRecipes(const Tables& tables) {
    std::vector<Recipe> recipes;
    CraftingItemType section = CraftingItemType::Item;
    for (int row = 1; row < tables.craftingDB.LineSize(); ++row) {
        const std::string& cell = tables.craftingDB.Cell(row, Markers.front());
        if (const auto marker = std::ranges::find(Markers, cell); marker != Markers.end()) {
            // The marker's position becomes the enum value, so Markers must keep the order of
            // CraftingItemType: "-투구-" is at 2, which is Head.
            section = static_cast<CraftingItemType>(marker - Markers.begin());
        } else if (!cell.empty()) {
            recipes.push_back(ReadRecipe(tables.craftingDB, row, section));
        }
    }
    return recipes;
}

bool HasRoomForCraft(const Recipe& recipe, int multiple, const PlayerData& player, const Tables& tables) {
    // Costs are not deducted, so room that spending the ingredients might free is not counted. A
    // result of 3 made 100 times needs room for 300.
    const std::int64_t made = recipe.result.count * multiple;
    if (recipe.MakesEquipment()) {
        return std::ssize(player.equipInventory) + made <= Calculator::GetEquipInventoryMaxCount(player, tables);
    }
    return player.itemList.GetItemCount(recipe.result.code) + made <= tables.variousDataDB.GetInt("mHC");
}

}  // namespace quorvane
