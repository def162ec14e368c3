#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/fwd.hpp"

/// Reading the answers of the upgrades and the jewel boxes, which do not pass through the gateway.
namespace quorvane::ResultLines {

using Lines = std::vector<std::string>;

bool Has(const Lines& lines, std::string_view line);
/// The pieces of the "RuneData:" lines.
std::vector<EquipmentPtr> Pieces(const Lines& lines);

}  // namespace quorvane::ResultLines
