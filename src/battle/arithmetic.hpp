#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/chance.hpp"
#include "data/percent.hpp"

/// Whole-number steps of the battle's formulas. Each truncates toward zero and saturates instead of overflowing.
namespace quorvane::Battle {

constexpr int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int Sum(int a, int b) {
    return Saturated(std::int64_t{a} + b);
}

constexpr int Difference(int a, int b) {
    return Saturated(std::int64_t{a} - b);
}

/// `coefficient` percent of the value, in integer arithmetic.
constexpr int Share(int value, int coefficient) {
    return Saturated(std::int64_t{value} * coefficient / 100);
}

/// `percent` percent of the value, in single precision.
inline int PercentOf(int value, int percent) {
    return Calculator::Truncate(Calculator::PercentValue(value, static_cast<float>(percent)));
}

/// The value raised by `percent` percent (lowered by a negative one), in single precision.
inline int Raised(int value, int percent) {
    return Calculator::Truncate(Calculator::AddPercent(value, static_cast<float>(percent)));
}

inline int Scaled(int value, float factor) {
    return Calculator::Truncate(static_cast<float>(value) * factor);
}

/// True `percent` times in a hundred.
inline bool Chance(int percent) {
    return Calculator::GetRandom(1, 100) <= percent;
}

/// part / whole, or 0 for a whole of 0.
constexpr float Ratio(float part, int whole) {
    return whole == 0 ? 0.0F : part / static_cast<float>(whole);
}

}  // namespace quorvane::Battle
