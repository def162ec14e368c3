#include "shop/shop.hpp"

namespace quorvane::Shop {

void RenderShop() {
    // TODO(shop)
}

}  // namespace quorvane::Shop
