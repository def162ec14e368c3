#pragma once

#include <vector>

#include "items/owned_piece.hpp"

/// Choosing several pieces of the open inventory window, to discard them together.
namespace quorvane::InvenCheck {

bool IsSelected(int position);
/// In the order of the inventory.
std::vector<OwnedPiece> Selected();

/// Ticks or unticks a piece while multi-select is on.
void Toggle(const OwnedPiece& piece);
void Unselect(int position);
/// Switches multi-select off and empties the selection.
void CheckingFalse();
/// Shows in both windows whether multi-select is on and whether there is anything to discard.
void SetCheckIcon();

}  // namespace quorvane::InvenCheck
