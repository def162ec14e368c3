#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/equipment.hpp"

namespace quorvane {

/// An inventory in brief, for comparing: {"sword2", "ring3+4", "Jewel1"}.
inline std::vector<std::string> Brief(const std::vector<EquipmentPtr>& inventory) {
    std::vector<std::string> pieces;
    for (const EquipmentPtr& piece : inventory) {
        pieces.push_back(piece->upgrade > 0 ? fmt::format("{}+{}", piece->itemCode, piece->upgrade) : piece->itemCode);
    }
    return pieces;
}

}  // namespace quorvane
