#pragma once

#include <string>
#include <string_view>

#include "data/fwd.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// On a cell of the portrait panels.
class SelectFace : public Component {
public:
    /// While set, choosing and counting concern only the portrait shown, not the one whose grade counts.
    static inline bool isFace = false;

    /// Whether a portrait code is of the first grade, which everyone has without limit.
    static bool IsFree(std::string_view code);
    /// How many characters, `except` one, wear the portrait with that file name.
    static int CopiesInUse(std::string_view face, const Character* except = nullptr);

    /// Gives the portrait to the current character, if a copy is free.
    void Select() const;

    /// The portrait's code, such as "c12".
    std::string imageName;
};

}  // namespace quorvane
