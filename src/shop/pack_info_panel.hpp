#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.hpp"

namespace quorvane {

/// One token of a row's "package" cell: "크리스탈-100", "골드-2000", "i-<Korean name>-3" or "eq-<Korean name>".
struct PackEntry {
    /// Nothing for a token of no known kind. Throws `DataError` for one that lacks a part or names nothing known.
    static std::optional<PackEntry> Parse(std::string_view token);

    /// Fills an item cell. A currency has no information to open, so its cell does not answer.
    void Draw(Node itemIcon) const;

    /// An item's or a piece's code, or "gold" or "crystal".
    std::string code;
    /// With its name and count, in the game language.
    std::string text;
    bool isCurrency = false;
};

namespace PackInfoPanel {

/// Opens the window that lists the tokens of a "package" cell.
void OnClick(std::string_view dataString);

}  // namespace PackInfoPanel
}  // namespace quorvane
