#pragma once

#include <string>

#include "data/fwd.hpp"

/// What the arena's ladder pays and what its shop sells, as the tunable values have it.
namespace quorvane::Arena {

inline constexpr int ShopSlots = 3;

struct Prize {
    /// An item code, or "gold".
    std::string code;
    int count = 1;
};

struct Offer {
    std::string itemCode;
    /// In arena coins.
    int price = 0;
};

/// Paid once for a completed floor, counted from 0.
Prize FloorPrize(int floor, const Tables& tables = GameTables());
/// Slots count from 1.
Offer ShopOffer(int slot, const Tables& tables = GameTables());

}  // namespace quorvane::Arena
