#pragma once

#include <string_view>

#include "items/item_icons.hpp"
#include "items/owned_piece.hpp"

// The item panel: the one view of anything that can be owned. It stands in the right-hand column of the three
// inventory windows, and floats over any other.

namespace quorvane::Calculator {

/// Opens it for an item, for gold, or for a piece as its table has it. Only `fromInventory` offers to use an item.
void OnItemPanelJustItem(std::string_view itemCode, ItemGreatType itemType, bool fromInventory = false);
/// Open it for one of the player's pieces. A place that holds nothing opens nothing.
void OnItemPanelEquippedEquipment(Equipment::EquipType slot, int characterIndex);
void OnItemPanelNotEquippedEquipment(int itemIndex, bool isJewel);

}  // namespace quorvane::Calculator

namespace quorvane::ItemPanel {

void Open(const OwnedPiece& piece);
void Close();
/// Closes it when its piece is no longer where it was.
void CloseIfMoved();

/// What its buttons act on; empty while it is closed or shows anything else.
const OwnedPiece& Piece();
void RenderLock();

}  // namespace quorvane::ItemPanel
