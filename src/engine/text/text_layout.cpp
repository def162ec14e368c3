#include "engine/text/text_layout.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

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
/// A paragraph that ends in a stranded word is wrapped narrower by this fraction at a time, so many times at most.
constexpr float NarrowingStep = 0.04F;
constexpr int MostNarrowings = 12;
/// Characters of a label without spaces, such as a word of kana, which reads better smaller than broken in two.
constexpr std::size_t ShortLabel = 10;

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

/// Where a paragraph would end in a lone character or a short word, its lines are wrapped a little narrower, as long
/// as that takes no more lines, so that the last one gets more of the text.
std::shared_ptr<const ShapedText> Evened(const std::string& text, const TextStyle& style, Wrapping wrapping,
                                         std::shared_ptr<const ShapedText> shaped) {
    if (WorstEnd(*shaped) == LineEnd::Full) {
        return shaped;
    }
    const float width = *wrapping.width;
    for (int step = 1; step <= MostNarrowings; ++step) {
        wrapping.width = width * (1 - (NarrowingStep * static_cast<float>(step)));
        std::shared_ptr<const ShapedText> narrower = Cache().Get(text, style, wrapping);
        if (narrower->lines.size() > shaped->lines.size()) {
            break;
        }
        if (WorstEnd(*narrower) == LineEnd::Full) {
            return narrower;
        }
    }
    return shaped;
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

/// A text that would fit on one line but for a word or a character or two, which then stand alone on a second, or a
/// short label that is broken in the middle of its only word.
bool IsStranded(const TextLayout& layout) {
    const std::vector<ShapedText::Line>& lines = layout.shaped->lines;
    if (lines.size() != 2 || !lines.back().endsWrappedParagraph) {
        return false;
    }
    const std::string whole = lines.front().text + lines.back().text;
    return WorstEnd(*layout.shaped) != LineEnd::Full ||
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
