#pragma once

namespace quorvane::RenderCraftingData {

/// Builds the lists of recipes.
void RenderCraftingDataAndUI();
/// Shows the first recipe of the item list, if there is one.
void SelectFirstRecipe();

}  // namespace quorvane::RenderCraftingData
