#include "items/item_panel.hpp"

namespace quorvane::Calculator {

void OnItemPanelJustItem(std::string_view /*itemCode*/, ItemGreatType /*itemType*/, bool /*fromInventory*/) {
    // TODO(items)
}

}  // namespace quorvane::Calculator
