/*
 * Turns the columns of the shop table into lists of wares with prices. An item cell is a bare code
 * that takes its price from the item table, while an equipment cell brings its own price. Nothing
 * is kept between calls, so a lookup by code reads the tabs again.
 */
#include "data/gold_shop.hpp"

#include "data/tables.hpp"
#include "platform/log.hpp"

namespace quorvane {
namespace {

// Indexed by the value of `WhatShop`, so the order must match the enum.
constexpr std::array<std::string_view, AllShops.size()> Columns{"잡화", "무기", "방어구", "장신구"};

std::optional<ShopWare> ReadItem(const std::string& code, const Tables& tables) {
    if (!tables.itemDB.HasCode(code)) {
        return std::nullopt;
    }
    return ShopWare{.code = code, .price = tables.itemDB.GetItemCost(code)};
}

/// The cell is "code/price".
std::optional<ShopWare> ReadEquipment(const std::string& cell, const Tables& tables) {
    const std::vector<std::string> pieces = Split(cell, "/");
    const std::optional<int> price = pieces.size() > 1 ? TryParseInt(pieces[1]) : std::nullopt;
    if (!price || !tables.equipmentDB.HasCode(pieces[0])) {
        return std::nullopt;
    }
    return ShopWare{.code = pieces[0], .price = *price, .isEquipment = true};
}

}  // namespace

std::vector<ShopWare> ShopWares(WhatShop shop, const Tables& tables) {
    const auto read = shop == WhatShop::Item ? ReadItem : ReadEquipment;
    std::vector<ShopWare> wares;
    for (int row = 1; row < tables.shopDB.LineSize(); ++row) {
        const std::string& cell = tables.shopDB.Cell(row, Columns.at(static_cast<std::size_t>(shop)));
        if (cell.empty()) {
            continue;
        }
        // A price of 0 is accepted; a negative one is treated like an unknown code.
        if (std::optional<ShopWare> ware = read(cell, tables); ware && ware->price >= 0) {
            wares.push_back(std::move(*ware));
        } else {
            Log::Warning("The shop cannot sell \"{}\"", cell);
        }
    }
    return wares;
}

// The tabs are searched in order, so a code listed twice gets the price of its first entry.
std::optional<ShopWare> FindShopWare(std::string_view code, const Tables& tables) {
    for (const WhatShop shop : AllShops) {
        for (ShopWare& ware : ShopWares(shop, tables)) {
            if (ware.code == code) {
                return std::move(ware);
            }
        }
    }
    return std::nullopt;
}

}  // namespace quorvane
