#pragma once

#include "items/owned_piece.hpp"

/// The window that asks what an accessory's upgrade consumes: an unworn twin at +0, or a stone of light.
namespace quorvane::IngredientChoice {

/// Lists the twins of the accessory, which the upgrade panel has already taken as its target.
void Open(const OwnedPiece& accessory);

}  // namespace quorvane::IngredientChoice
