/*
 * Turns tagged text into plain text and styled spans in one pass. The parser eats a piece at a
 * time: an inert bracket, a tag it obeys, or text up to the next bracket. Colours, sizes and
 * boldness have a stack each, so tags of different kinds may overlap. A span takes its style from
 * the tops of the stacks, and so is closed before one of them changes.
 */
#include "engine/text/rich_text.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace quorvane {
namespace {

/// An opening bracket followed by the invisible word joiner is never a tag.
constexpr std::string_view InertBracket = "<\u2060";
// In bytes, both brackets included; anything longer is shown as text.
constexpr std::size_t LongestTag = 32;
constexpr float LeastScale = 0.1F;
constexpr float GreatestScale = 10;

std::string_view Trimmed(std::string_view value) {
    constexpr std::string_view Padding = " \"'";
    // A value of nothing but padding gives npos, which min turns into its whole length.
    value.remove_prefix(std::min(value.size(), value.find_first_not_of(Padding)));
    return value.substr(0, value.find_last_not_of(Padding) + 1);
}

std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // from_chars accepts a minus but no plus.
    if (value.starts_with('+')) {
        value.remove_prefix(1);
    }
    float number = 0;
    if (std::from_chars(value.begin(), value.end(), number).ec != std::errc{}) {
        return std::nullopt;
    }
    // At a font size of 40, "+4" gives 4 / 40 + 1 = 1.1, "20" gives 0.5 and "120%" gives 1.2.
    const float scale = value.ends_with('%') ? number / 100 : (number / fontSize) + (relative ? 1.0F : 0.0F);
    // NaN, which from_chars can read, fails the comparison and ends as the least scale.
    return scale > LeastScale ? std::min(scale, GreatestScale) : LeastScale;
}

class Parser {
public:
    explicit Parser(float fontSize) : fontSize_(fontSize) {}

    RichText Parse(std::string_view text) {
        while (!text.empty()) {
            text.remove_prefix(ReadPiece(text));
        }
        EndSpan();
        return std::move(result_);
    }

private:
    /// Returns how many bytes it has used.
    std::size_t ReadPiece(std::string_view text) {
        if (text.starts_with(InertBracket)) {
            result_.plain += '<';
            return InertBracket.size();
        }
        if (text.starts_with('<')) {
            const std::size_t end = text.substr(0, LongestTag).find('>');
            if (end != std::string_view::npos && Obey(text.substr(1, end - 1))) {
                return end + 1;
            }
        }
        // The search starts at 1 so that a refused bracket is taken as text; from 0 the piece
        // would be empty and Parse would never end.
        const std::string_view piece = text.substr(0, text.find('<', 1));
        result_.plain += piece;
        return piece.size();
    }

    bool Obey(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        std::string name(Trimmed(tag.substr(0, equals)));
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        const std::string_view value = equals == std::string_view::npos ? "" : Trimmed(tag.substr(equals + 1));
        if (name == "color") {
            return Open(colors_, Color::Parse(value));
        }
        if (name == "size") {
            return Open(scales_, ParseScale(value, fontSize_));
        }
        if (name == "b") {
            return Open(bolds_, std::optional(true));
        }
        if (name == "br") {
            result_.plain += '\n';
            return true;
        }
        // Close returns true even for an empty stack, so a stray closer vanishes from the text.
        return (name == "/color" && Close(colors_)) || (name == "/size" && Close(scales_)) ||
               (name == "/b" && Close(bolds_));
    }

    template <typename Value>
    bool Open(std::vector<Value>& stack, const std::optional<Value>& value) {
        if (value) {
            EndSpan();
            stack.push_back(*value);
        }
        return value.has_value();
    }

    template <typename Value>
    bool Close(std::vector<Value>& stack) {
        EndSpan();
        if (!stack.empty()) {
            stack.pop_back();
        }
        return true;
    }

    // Starts where the last span ended and adds nothing without new text. A plain "a" before a
    // bold "bc" gives the spans 0 to 1 and 1 to 3.
    void EndSpan() {
        const std::size_t begin = result_.spans.empty() ? 0 : result_.spans.back().end;
        if (begin < result_.plain.size()) {
            result_.spans.push_back({begin, result_.plain.size(),
                                     colors_.empty() ? std::nullopt : std::optional(colors_.back()),
                                     scales_.empty() ? 1 : scales_.back(), !bolds_.empty()});
        }
    }

    float fontSize_;
    RichText result_;
    std::vector<Color> colors_;
    std::vector<float> scales_;
    std::vector<bool> bolds_;
};

}  // namespace

RichText RichText::Parse(std::string_view text, float fontSize) {
    return Parser(fontSize).Parse(text);
}

std::string Inert(std::string_view text) {
    std::string inert;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const std::string_view rest = text.substr(index);
        // A bracket that is already inert is copied as it stands, so a second pass changes
        // nothing.
        inert += rest.starts_with('<') && !rest.starts_with(InertBracket) ? InertBracket : rest.substr(0, 1);
    }
    return inert;
}

std::string WithoutTags(std::string_view text) {
    // The font size affects only the scales, which are dropped here.
    return RichText::Parse(text, 1).plain;
}

}  // namespace quorvane
