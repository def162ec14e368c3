/*
 * Reads floor prizes and shop offers from the tables, with keys built from the floor or slot
 * number.
 */
#include "data/arena_prizes.hpp"

#include <fmt/format.h>

#include "data/tables.hpp"

namespace quorvane::Arena {

Prize FloorPrize(int floor, const Tables& tables) {
    const std::string& value = tables.variousDataDB.GetData(fmt::format("rivalRwrd{}", floor));
    // A bare number means gold: "500" gives 500 gold.
    if (const std::optional<int> gold = TryParseInt(value)) {
        return {"gold", *gold};
    }
    // Otherwise "item*3" gives three of "item", and "item" alone gives one.
    const std::vector<std::string> parts = Split(value, "*");
    return {parts.front(), parts.size() > 1 ? ParseInt(parts[1]) : 1};
}

Offer ShopOffer(int slot, const Tables& tables) {
    return {tables.variousDataDB.GetData(fmt::format("arenaShopItem{}", slot)),
            tables.variousDataDB.GetInt(fmt::format("arenaShopPrice{}", slot))};
}

}  // namespace quorvane::Arena
