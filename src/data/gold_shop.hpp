#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/fwd.hpp"

namespace quorvane {

/// The tabs of the gold shop.
enum class WhatShop : std::uint8_t { Item, Weapon, Armor, Accessory };

inline constexpr std::array AllShops{WhatShop::Item, WhatShop::Weapon, WhatShop::Armor, WhatShop::Accessory};
/// How many of an item can be bought at once. Equipment is sold piece by piece.
inline constexpr std::array ShopCounts{1, 10, 100, 1000};

/// One thing that the gold shop sells.
struct ShopWare {
    std::string code;
    int price = 0;
    bool isEquipment = false;

    [[nodiscard]] std::int64_t PriceOf(int count) const { return std::int64_t{price} * count; }
};

/// The wares of a tab in their order. A cell without a known code and a price is logged and left out.
std::vector<ShopWare> ShopWares(WhatShop shop, const Tables& tables = GameTables());
std::optional<ShopWare> FindShopWare(std::string_view code, const Tables& tables = GameTables());

}  // namespace quorvane
