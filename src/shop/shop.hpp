#pragma once

namespace quorvane::Shop {

/// Builds the lists of the gold shop.
void RenderShop();

}  // namespace quorvane::Shop
