/*
 * Writes integers with thousands separators and cuts floats towards zero, so that 1.29 becomes 1.2
 * and -1.29 becomes -1.2 at one decimal.
 */
#include "data/numbers.hpp"

#include <cmath>

#include <fmt/format.h>

#include "data/strings.hpp"

namespace quorvane::Calculator {

std::string PointWrite(std::int64_t value) {
    constexpr std::ptrdiff_t GroupSize = 3;
    std::string text = fmt::to_string(value);
    const std::ptrdiff_t firstDigit = value < 0 ? 1 : 0;
    // Going from the right keeps the positions still to come unshifted: 1234567 gets commas at 4
    // and then at 1. The strict bound prevents a comma right after the sign, so -123456 gives
    // "-123,456".
    for (std::ptrdiff_t at = std::ssize(text) - GroupSize; at > firstDigit; at -= GroupSize) {
        text.insert(text.begin() + at, ',');
    }
    return text;
}

std::string PointWrite(std::string_view value) {
    const std::optional<int> number = TryParseInt(value);
    return number ? PointWrite(*number) : std::string{value};
}

float Truncate0dot0(float value) {
    return std::trunc(value * 10) / 10;
}

float Truncate0dot00(float value) {
    return std::trunc(value * 100) / 100;
}

}  // namespace quorvane::Calculator
