#pragma once

namespace quorvane::RenderCraftingData {

/// Reads the recipes. The window draws them whenever it is shown.
void RenderCraftingDataAndUI();
/// Puts the first recipe of the item list on the board, if there is one.
void SelectFirstRecipe();

}  // namespace quorvane::RenderCraftingData
