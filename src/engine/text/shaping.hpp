#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.hpp"

namespace quorvane {

/// One face at one size. It lives as long as the program.
struct Typeface;

/// A text as lines of glyphs. Lengths are in font sizes, so it serves every size and every window; y points down.
struct ShapedText {
    struct Glyph {
        /// Null for a character that no font has.
        Typeface* typeface = nullptr;
        std::uint32_t index = 0;
        /// Which character of the text, tags not counted, it begins.
        int character = 0;
        /// From the start of its line's baseline.
        Vec2 position;
        std::optional<Color> color;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
        float baseline = 0;
        /// Of its largest characters.
        float scale = 1;
        /// Its characters, tags not counted.
        std::string text;
        /// Whether it is the last of a paragraph that took more than one line.
        bool endsWrappedParagraph = false;
    };

    std::vector<Line> lines;
    Vec2 size;
    /// The characters that no font has.
    std::string missing;
};

struct Wrapping {
    /// In font sizes; without it, lines end only where the text says so.
    std::optional<float> width;
    /// Whether a word wider than that is broken.
    bool breakWords = false;
    /// With a width, a paragraph is cut to this many lines, and the last ends with "…" where the text is cut.
    std::optional<int> mostLines;
};

ShapedText ShapeText(std::string_view text, const TextStyle& style, const Wrapping& wrapping);

/// How the last line of a wrapped paragraph reads.
enum class LineEnd : std::uint8_t {
    Full,
    /// A single short word, or in Chinese and Japanese two characters at most: a reader's eye trips on it.
    Short,
    /// A single character, punctuation not counted.
    Lone,
};
LineEnd EndOf(const ShapedText::Line& line);
/// The worst of its paragraphs' ends.
LineEnd WorstEnd(const ShapedText& text);

}  // namespace quorvane
