#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/text/text_style.hpp"

namespace quorvane {

struct ShapedText;

/// A text fitted into a box. Equal texts share their shaping, which is cached.
struct TextLayout {
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// Wraps, then shrinks as far as the style allows, and only then breaks words. A box that holds one line shrinks
    /// the text on it before it wraps.
    static TextLayout Fit(const std::string& text, const TextStyle& style, Vec2 box = {Unbounded, Unbounded});
    /// Whether the box, at the style's full size, holds one line and not two: it is a band for a title or a label.
    static bool HoldsOneLine(const TextStyle& style, Vec2 box);

    [[nodiscard]] Vec2 Size() const;
    /// How far along the first line a character begins; past the last, where the line ends.
    [[nodiscard]] float OffsetOf(int character) const;
    /// The characters that no font has.
    [[nodiscard]] const std::string& MissingCharacters() const;

    friend bool operator==(const TextLayout&, const TextLayout&) = default;

    std::shared_ptr<const ShapedText> shaped;
    float fontSize = 0;
    bool overflows = false;
};

}  // namespace quorvane
