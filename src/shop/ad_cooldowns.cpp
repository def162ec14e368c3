#include "shop/ad_cooldowns.hpp"

namespace quorvane::Calculator {

void SetQuizCorrectTime() {
    // TODO(shop)
}

}  // namespace quorvane::Calculator
