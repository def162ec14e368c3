#pragma once

#include <cstdint>

#include "platform/random.hpp"

namespace quorvane {

/// Seeds this thread so that its next roll of a percentage falls between `percent` and the whole number after it.
inline void NextRollIs(int percent) {
    std::uint64_t seed = 0;
    do {
        SeedRandom(++seed);
    } while (static_cast<int>(GameRandom().Fraction() * 100) != percent);
    SeedRandom(seed);
}

inline constexpr int BestRoll = 0;
inline constexpr int WorstRoll = 99;

}  // namespace quorvane
