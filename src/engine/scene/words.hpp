#pragma once

#include <string_view>
#include <vector>

namespace quorvane {

/// The non-empty pieces of a text, parted by any of the separators.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");

}  // namespace quorvane
