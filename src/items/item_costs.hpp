#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/node.hpp"

namespace quorvane {

/// How many of an item, or how much "gold", the player holds.
int HeldAmount(std::string_view code);
/// The text of a key with that amount after it in brackets.
std::string LabelWithHeld(std::string_view key, std::string_view code);

/// "held / price", with the price in red when that is more.
std::string PriceText(std::int64_t held, std::int64_t price);

/// Adds a <cost-row> to a list: the item, and what is held against what is needed, in red when that is too little.
void AddCostRow(Node list, std::string_view code, std::int64_t needed);

}  // namespace quorvane
