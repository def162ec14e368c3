#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/color.hpp"

namespace quorvane {

class Attributes;

/// Body is Noto Sans CJK; Heading is Vollkorn Bold, with bold Noto Sans CJK for what that lacks, except in Japanese,
/// Chinese and Korean, whose headings are bold Noto Sans CJK throughout.
enum class Font : std::uint8_t { Body, Bold, Heading };

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// What decides where the glyphs go.
struct TextStyle {
    void Configure(Attributes& attributes);

    Font font = Font::Body;
    float size = 30;
    /// A text that does not fit its box shrinks down to this fraction of its size.
    float leastScale = 0.7F;
    /// From baseline to baseline, in font sizes.
    float lineHeight = 1.3F;
    bool wrap = true;
    /// A text that does not fit even at its least size keeps the lines that do and ends them with "…".
    bool ellipsis = false;
    /// Tags are shown instead of obeyed.
    bool literal = false;
    /// Set in bold Vollkorn in every language, as the game's own name is wherever it is shown.
    bool wordmark = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// How the glyphs are painted.
struct TextLook {
    void Configure(Attributes& attributes);

    /// For whatever no tag colours. Its alpha applies to everything.
    Color color;
    /// With this, each line runs from `color` at its top to this at its foot.
    std::optional<Color> gradient;
    float outline = 0;
    Color outlineColor = Colors::Black;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Only this many characters are painted.
    std::optional<int> revealed;

    friend bool operator==(const TextLook&, const TextLook&) = default;
};

/// "ko", "ja", "zh-cn", "zh-tw", "en" and so on: it picks the shapes of the characters that those languages share.
void SetTextLanguage(std::string_view code);
const std::string& TextLanguage();

}  // namespace quorvane
