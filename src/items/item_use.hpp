#pragma once

#include <string_view>

namespace quorvane::UseItem {

/// Gives the item panel the use buttons that suit the item and the number held, if it can be used at all.
void ShowButtons(std::string_view itemCode);

}  // namespace quorvane::UseItem
