#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.hpp"

namespace quorvane {

/// A text without its tags, and what the tags said about each stretch of it.
///
/// The tags are <color=name or #hex>, <size=40 or 120% or +4>, <b> and <br>. A tag may stay unclosed, a closer may
/// carry a value or close nothing, and whatever else stands in angle brackets is ordinary text.
struct RichText {
    struct Span {
        /// Bytes of `plain`.
        std::size_t begin = 0;
        std::size_t end = 0;
        std::optional<Color> color;
        /// Relative to the text's font size.
        float scale = 1;
        bool bold = false;
    };

    static RichText Parse(std::string_view text, float fontSize);

    std::string plain;
    /// In order, and without gaps.
    std::vector<Span> spans;
};

/// Makes a player's text safe to put inside rich text: it looks the same, but none of its tags is obeyed.
std::string Inert(std::string_view text);
/// What the player reads.
std::string WithoutTags(std::string_view text);

}  // namespace quorvane
