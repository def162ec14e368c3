/*
 * Percentage arithmetic for game values: PercentValue gives the share, AddPercent adds that share
 * to the base, and LongAddPercent does the same for 64-bit integers and turns the result back into
 * an integer through Truncate.
 */
#pragma once

#include <cstdint>
#include <limits>

namespace quorvane::Calculator {

/// Truncates toward zero. Values out of range saturate, and NaN gives 0.
template <class Integer = int>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // For a 64-bit Integer the maximum becomes 2^63 as a double, one more than fits, so equality
    // has to saturate too.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value > static_cast<double>(Limits::min())) {
        return static_cast<Integer>(value);
    }
    // NaN fails both comparisons above and ends here, where value < 0 is false as well.
    return value < 0 ? Limits::min() : 0;
}

/// Integers and floats are computed in single precision, doubles in double precision.
constexpr float PercentValue(float value, float percent) {
    return value * percent / 100.0F;
}
constexpr float PercentValue(int value, float percent) {
    return PercentValue(static_cast<float>(value), percent);
}
constexpr double PercentValue(double value, float percent) {
    return static_cast<double>(percent) * value / 100.0;
}

constexpr float AddPercent(float value, float percent) {
    return PercentValue(value, percent) + value;
}
constexpr float AddPercent(int value, float percent) {
    return AddPercent(static_cast<float>(value), percent);
}
constexpr double AddPercent(double value, float percent) {
    return PercentValue(value, percent) + value;
}

constexpr std::int64_t LongAddPercent(std::int64_t value, double percent) {
    const auto real = static_cast<double>(value);
    return Truncate<std::int64_t>((real * percent / 100.0) + real);
}

}  // namespace quorvane::Calculator
