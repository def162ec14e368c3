#pragma once

#include "data/gold_shop.hpp"
#include "items/item_icons.hpp"

/// The gold shop's confirmation window.
namespace quorvane::ShopPurchase {

inline ItemGreatType TypeOf(const ShopWare& ware) {
    return ware.isEquipment ? ItemGreatType::Equipment : ItemGreatType::Item;
}

/// Starts the purchase of one unit, if the player has the gold for that.
void Open(const ShopWare& chosen);

}  // namespace quorvane::ShopPurchase
