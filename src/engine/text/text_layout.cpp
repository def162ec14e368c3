#include "engine/text/text_layout.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/text/rich_text.hpp"
#include "engine/text/shaping.hpp"
#include "engine/text/utf8.hpp"

namespace quorvane {
namespace {

/// Canvas units by which a text may exceed its box, so that one measured for its box always fits it.
constexpr float Slack = 0.5F;
constexpr float ShrinkStep = 0.94F;
constexpr float SmallestScale = 0.1F;
/// So many lines are kept of an ellipsized text in a box of no bounded height.
constexpr float MostLinesKept = 1000;
constexpr std::size_t GenerationBytes = 2 << 20U;
constexpr std::size_t EntryBytes = 400;
/// A paragraph that ends in a lone character is wrapped narrower by this fraction at a time, so many times at most.
constexpr float NarrowingStep = 0.04F;
constexpr int MostNarrowings = 12;
/// Characters of a label without spaces, such as a word of kana, which reads better smaller than broken in two.
constexpr std::size_t ShortLabel = 10;
/// Characters of a label of a few words, which reads better smaller than with its last word alone on a second line.
constexpr std::size_t LabelWithWords = 12;

/// Keeps what was used in this generation or the one before.
class ShapingCache {
public:
    std::shared_ptr<const ShapedText> Get(const std::string& text, const TextStyle& style, const Wrapping& wrapping) {
        Key key{text,           style.font,          style.size,         style.lineHeight, style.literal,
                wrapping.width, wrapping.breakWords, wrapping.mostLines, TextLanguage()};
        if (const auto found = young_.find(key); found != young_.end()) {
            return found->second;
        }
        const auto found = old_.find(key);
        auto shaped =
            found != old_.end() ? found->second : std::make_shared<const ShapedText>(ShapeText(text, style, wrapping));
        if (bytes_ > GenerationBytes) {
            old_ = std::exchange(young_, {});
            bytes_ = 0;
        }
        bytes_ += EntryBytes + (text.size() * sizeof(ShapedText::Glyph));
        young_.emplace(std::move(key), shaped);
        return shaped;
    }

private:
    using Key =
        std::tuple<std::string, Font, float, float, bool, std::optional<float>, bool, std::optional<int>, std::string>;

    std::map<Key, std::shared_ptr<const ShapedText>> young_;
    std::map<Key, std::shared_ptr<const ShapedText>> old_;
    std::size_t bytes_ = 0;
};

ShapingCache& Cache() {
    static ShapingCache cache;
    return cache;
}

/// The room above the first line and below the last may be given up.
float Leading(const TextStyle& style, float fontSize) {
    return std::max(0.0F, style.lineHeight - 1) * fontSize;
}

bool Overflows(const TextLayout& layout, const TextStyle& style, Vec2 box) {
    return layout.Size().x > box.x + Slack || layout.Size().y - Leading(style, layout.fontSize) > box.y + Slack;
}

/// The text with a line break put before a character of what it shows, tags not counted; empty where it has none.
std::string BrokenBefore(const std::string& text, std::size_t character) {
    const std::string plain = RichText::Parse(text, 1).plain;
    const std::size_t at = Utf8::Offset(plain, character);
    const std::string wanted = plain.substr(0, at) + "\n" + plain.substr(at);
    for (std::size_t byte = 0; byte <= text.size(); byte += Utf8::Offset(text.substr(byte), 1)) {
        std::string broken = text.substr(0, byte) + "<br>" + text.substr(byte);
        if (RichText::Parse(broken, 1).plain == wanted) {
            return broken;
        }
        if (byte == text.size()) {
            break;
        }
    }
    return {};
}

/// Where a paragraph's last line would hold a lone character: the character, tags not counted, before which a break
/// lets the line before it give that last line more. Empty if no narrower wrapping of the two lines does.
std::optional<int> EvenBreak(const ShapedText::Line& before, const ShapedText::Line& last, const TextStyle& style,
                             const Wrapping& wrapping) {
    const std::string tail = before.text + last.text;
    for (int step = 1; step <= MostNarrowings; ++step) {
        const Wrapping narrower{.width = *wrapping.width * (1 - (NarrowingStep * static_cast<float>(step))),
                                .breakWords = wrapping.breakWords};
        const std::shared_ptr<const ShapedText> rewrapped = Cache().Get(tail, style, narrower);
        if (rewrapped->lines.size() != 2 || rewrapped->lines.back().glyphs.empty()) {
            return std::nullopt;
        }
        if (EndOf(rewrapped->lines.back()) != LineEnd::Lone) {
            return before.glyphs.front().character + rewrapped->lines.back().glyphs.front().character;
        }
    }
    return std::nullopt;
}

/// Where a paragraph would end in a lone character, its last two lines are wrapped anew, a little narrower, so that the
/// last gets more of them; every other line keeps its breaks, and the text still fills its box.
std::shared_ptr<const ShapedText> Evened(const std::string& text, const TextStyle& style, const Wrapping& wrapping,
                                         std::shared_ptr<const ShapedText> shaped) {
    if (WorstEnd(*shaped) != LineEnd::Lone) {
        return shaped;
    }
    const std::vector<ShapedText::Line>& lines = shaped->lines;
    std::vector<bool> changes(lines.size(), false);
    std::string broken = text;
    // From the end, so that a break put in leaves the places of the earlier ones as they were.
    for (std::size_t line = lines.size() - 1; line > 0; --line) {
        if (EndOf(lines[line]) != LineEnd::Lone || lines[line - 1].glyphs.empty()) {
            continue;
        }
        const std::optional<int> character = EvenBreak(lines[line - 1], lines[line], style, wrapping);
        broken = character ? BrokenBefore(broken, static_cast<std::size_t>(*character)) : "";
        if (broken.empty()) {
            return shaped;
        }
        changes[line - 1] = true;
        changes[line] = true;
    }
    std::shared_ptr<const ShapedText> evened = Cache().Get(broken, style, wrapping);
    if (evened->lines.size() != lines.size() || WorstEnd(*evened) == LineEnd::Lone) {
        return shaped;
    }
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (!changes[line] && evened->lines[line].text != lines[line].text) {
            return shaped;
        }
    }
    return evened;
}

TextLayout LayOutAt(const std::string& text, const TextStyle& style, Vec2 box, float scale, bool breakWords) {
    TextLayout layout{Cache().Get(text, style, {}), style.size * scale};
    if (style.wrap && layout.Size().x > box.x + Slack) {
        const Wrapping wrapping{(box.x + (Slack / 2)) / layout.fontSize, breakWords};
        layout.shaped = Evened(text, style, wrapping, Cache().Get(text, style, wrapping));
    }
    layout.overflows = Overflows(layout, style, box);
    return layout;
}

/// A text that would fit on one line but for a character, which then stands alone on a second, or a short label that is
/// broken before its last word or in the middle of its only one.
bool IsStranded(const TextLayout& layout) {
    const std::vector<ShapedText::Line>& lines = layout.shaped->lines;
    if (lines.size() != 2 || !lines.back().endsWrappedParagraph) {
        return false;
    }
    const std::string whole = lines.front().text + lines.back().text;
    const LineEnd end = WorstEnd(*layout.shaped);
    return end == LineEnd::Lone || (end == LineEnd::Short && Utf8::Length(whole) <= LabelWithWords) ||
           (whole.find(' ') == std::string::npos && Utf8::Length(whole) <= ShortLabel);
}

/// Unless `evenly` is false, a stranded text goes on shrinking as long as it may, in the hope of a better fit.
TextLayout Shrunk(const std::string& text, const TextStyle& style, Vec2 box, float least, bool breakWords,
                  bool evenly = false) {
    float scale = 1;
    TextLayout layout = LayOutAt(text, style, box, scale, breakWords);
    while ((layout.overflows || (evenly && IsStranded(layout))) && scale > least) {
        scale = std::max(least, scale * ShrinkStep);
        layout = LayOutAt(text, style, box, scale, breakWords);
    }
    return layout;
}

/// Keeps as many lines as the box has room for, the last of them cut short.
TextLayout Ellipsized(const std::string& text, const TextStyle& style, Vec2 box, float scale) {
    const float fontSize = style.size * scale;
    const float lines = (box.y + Leading(style, fontSize) + Slack) / (style.lineHeight * fontSize);
    const int mostLines = style.wrap ? static_cast<int>(std::clamp(lines, 1.0F, MostLinesKept)) : 1;
    TextLayout layout{Cache().Get(text, style, {(box.x + (Slack / 2)) / fontSize, false, mostLines}), fontSize};
    layout.overflows = Overflows(layout, style, box);
    return layout;
}

}  // namespace

TextLayout TextLayout::Fit(const std::string& text, const TextStyle& style, Vec2 box) {
    const float least = std::clamp(style.leastScale, SmallestScale, 1.0F);
    // A title or a label with room for one line shrinks rather than wraps.
    if (style.wrap && HoldsOneLine(style, box)) {
        TextStyle oneLine = style;
        oneLine.wrap = false;
        if (TextLayout layout = Shrunk(text, oneLine, box, least, false); !layout.overflows) {
            return layout;
        }
    }
    if (TextLayout layout = Shrunk(text, style, box, least, false, true); !layout.overflows && !IsStranded(layout)) {
        return layout;
    }
    if (TextLayout layout = Shrunk(text, style, box, least, false); !layout.overflows) {
        return layout;
    }
    if (style.ellipsis) {
        return Ellipsized(text, style, box, least);
    }
    if (TextLayout layout = Shrunk(text, style, box, least, true); !layout.overflows) {
        return layout;
    }
    const TextLayout whole = LayOutAt(text, style, box, least, false);
    return whole.Size().x > box.x + Slack ? LayOutAt(text, style, box, least, true) : whole;
}

bool TextLayout::HoldsOneLine(const TextStyle& style, Vec2 box) {
    const float twoLines = (2 * style.lineHeight * style.size) - Leading(style, style.size);
    return box.y + Slack < twoLines;
}

Vec2 TextLayout::Size() const {
    return shaped->size * fontSize;
}

float TextLayout::OffsetOf(int character) const {
    const ShapedText::Line& line = shaped->lines.front();
    const auto glyph = std::ranges::find_if(line.glyphs, [=](const auto& each) { return each.character >= character; });
    return (glyph != line.glyphs.end() ? glyph->position.x : line.width) * fontSize;
}

const std::string& TextLayout::MissingCharacters() const {
    return shaped->missing;
}

}  // namespace quorvane
