/*
 * Owns the process-wide ad service and ad unit id, both handed to `Reset`.
 */
#include "shop/ad_manager.hpp"

#include "platform/shutdown.hpp"

namespace quorvane::AdManager {

std::string adUnitId;
std::shared_ptr<AdService> service = MakeStandInAdService();
const ResetAtShutdown Reset{adUnitId, service};

}  // namespace quorvane::AdManager
