#pragma once

#include <string>

namespace quorvane {

/// The keys held and their cap: "2 / 5".
std::string KeyCountText(int count, int cap);

}  // namespace quorvane
