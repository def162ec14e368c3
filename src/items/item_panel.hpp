#pragma once

#include <string_view>

#include "items/item_icons.hpp"

namespace quorvane::Calculator {

/// Opens the item panel for an item, for gold, or for a piece as its table has it.
void OnItemPanelJustItem(std::string_view itemCode, ItemGreatType itemType, bool fromInventory = false);

}  // namespace quorvane::Calculator
