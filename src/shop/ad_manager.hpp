#pragma once

#include <string>

namespace quorvane::AdManager {

/// Names the game to the ad service.
extern std::string adUnitId;

}  // namespace quorvane::AdManager
