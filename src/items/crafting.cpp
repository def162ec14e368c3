#include "items/crafting.hpp"

namespace quorvane::RenderCraftingData {

void RenderCraftingDataAndUI() {
    // TODO(items)
}

void SelectFirstRecipe() {
    // TODO(items)
}

}  // namespace quorvane::RenderCraftingData
