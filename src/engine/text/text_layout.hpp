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

    /// Wraps, then shrinks as far as the style allows, and only then breaks words.
    static TextLayout Fit(const std::string& text, const TextStyle& style, Vec2 box = {Unbounded, Unbounded});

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
