#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.hpp"

namespace quorvane {

/// One line of a piece's description, such as `Equipment::GetOptions` writes.
struct StatLine {
    std::string label;
    std::string value;
    bool emphasised = false;
};

/// Leaves out the empty lines.
std::vector<StatLine> ParseStatLines(std::string_view description);

/// These fill a <stat-list>.
Node AddStatLine(Node list, const StatLine& line);
void ShowStatLines(Node list, std::string_view description);

}  // namespace quorvane
