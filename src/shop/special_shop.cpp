#include "shop/special_shop.hpp"

#include "platform/shutdown.hpp"

namespace quorvane::RenderSpecialShop {

std::string data;
const ResetAtShutdown Reset{data};

void RenderDataShop(std::string /*tab*/) {
    // TODO(shop)
}

}  // namespace quorvane::RenderSpecialShop
