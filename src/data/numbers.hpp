#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane::Calculator {

constexpr int BoolValueNumber(bool boolean) {
    return boolean ? 1 : 0;
}
constexpr bool IntValueBool(int boolean) {
    return boolean == 1;
}
constexpr bool SumBool(bool a, bool b) {
    return a || b;
}

/// Groups the digits: "1,234,567". A text that is no 32-bit integer comes back unchanged.
std::string PointWrite(std::int64_t value);
std::string PointWrite(std::string_view value);

/// Cuts a number to one or two decimals.
float Truncate0dot0(float value);
float Truncate0dot00(float value);

}  // namespace quorvane::Calculator
