#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/equipment.hpp"
#include "platform/random.hpp"

namespace quorvane {

/// An inventory in brief, for comparing: {"sword2", "ring3+4", "Jewel1"}.
inline std::vector<std::string> Brief(const std::vector<EquipmentPtr>& inventory) {
    std::vector<std::string> pieces;
    for (const EquipmentPtr& piece : inventory) {
        pieces.push_back(piece->upgrade > 0 ? fmt::format("{}+{}", piece->itemCode, piece->upgrade) : piece->itemCode);
    }
    return pieces;
}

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
