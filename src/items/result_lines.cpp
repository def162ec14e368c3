/*
 * Searches a server answer, held as text lines, for exact marker lines and for the pieces that
 * prefixed lines carry.
 */
#include "items/result_lines.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/json_mapping.hpp"

namespace quorvane::ResultLines {

bool Has(const Lines& lines, std::string_view line) {
    return std::ranges::find(lines, line) != lines.end();
}

std::vector<EquipmentPtr> Pieces(const Lines& lines) {
    constexpr std::string_view Prefix = "RuneData:";
    std::vector<EquipmentPtr> pieces;
    for (const std::string_view line : lines) {
        if (!line.starts_with(Prefix)) {
            continue;
        }
        // Lines that yield no piece are dropped, so the result can be shorter than the number of
        // prefixed lines.
        if (EquipmentPtr piece = Calculator::GetEquipmentData(ParseStoredValue(line.substr(Prefix.size())))) {
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

}  // namespace quorvane::ResultLines
