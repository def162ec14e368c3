#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane::Calculator {

/// Groups the digits: "1,234,567". A text that is no 32-bit integer comes back unchanged.
std::string PointWrite(std::int64_t value);
std::string PointWrite(std::string_view value);

}  // namespace quorvane::Calculator
