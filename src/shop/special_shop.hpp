#pragma once

#include <string>
#include <string_view>

namespace quorvane::RenderSpecialShop {

/// The tab that is shown.
extern std::string data;

/// Lays out a tab's rows as the player's record now stands. A reload does this while the shop is open.
void RenderDataShop(std::string_view tab);

}  // namespace quorvane::RenderSpecialShop
