#include "shop/ad_manager.hpp"

#include "platform/shutdown.hpp"

namespace quorvane::AdManager {

std::string adUnitId;
const ResetAtShutdown Reset{adUnitId};

}  // namespace quorvane::AdManager
