#pragma once

#include <string>

namespace quorvane::RenderSpecialShop {

/// The tab that is shown.
extern std::string data;
void RenderDataShop(std::string tab);

}  // namespace quorvane::RenderSpecialShop
