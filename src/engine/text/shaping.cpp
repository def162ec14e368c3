#include "engine/text/shaping.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "engine/text/rich_text.hpp"
#include "engine/text/typeface.hpp"
#include "engine/text/utf8.hpp"

namespace quorvane {
namespace {

constexpr float PangoUnitsPerSize = ShapingSize * PANGO_SCALE;
/// The baseline lies this far below the middle of a line, which centres capitals and ideographs alike.
constexpr float BaselineDrop = 0.36F;
constexpr float WidestLine = 10'000;
/// Letters of a word that stands alone on a last line and still reads as stranded.
constexpr int ShortWord = 7;
/// The same for a line of Chinese characters or kana, which has no spaces between its words.
constexpr int ShortIdeographs = 2;

using AttributeList = Owned<PangoAttrList, pango_attr_list_unref>;

float ToSizes(int pangoUnits) {
    return static_cast<float>(pangoUnits) / PangoUnitsPerSize;
}

/// Unhinted, so that a text takes the same room in every window.
Owned<PangoContext, g_object_unref> MakeContext() {
    Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return context;
}

std::string_view Region(std::string_view language) {
    if (language == "ja") {
        return "JP";
    }
    if (language.starts_with("zh")) {
        return language == "zh-tw" ? "TC" : "SC";
    }
    return "KR";
}

/// Japanese, Chinese and Korean write their own headings in the sans face, and a name or a number among their words
/// would stand out in a serif one.
bool WritesInCjk(std::string_view language) {
    return language == "ja" || language == "ko" || language.starts_with("zh");
}

void SetFont(PangoLayout* layout, Font font) {
    const std::string& language = TextLanguage();
    const std::string families = font == Font::Heading && !WritesInCjk(language)
                                     ? fmt::format("Vollkorn,Noto Sans CJK {}", Region(language))
                                     : fmt::format("Noto Sans CJK {},Vollkorn", Region(language));
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    pango_font_description_set_family(description.get(), families.c_str());
    pango_font_description_set_weight(description.get(), font == Font::Body ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(description.get(), PangoUnitsPerSize);
    pango_layout_set_font_description(layout, description.get());
}

void Insert(const AttributeList& list, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list.get(), attribute);
}

bool HasHangul(std::string_view word) {
    for (const char* place = word.begin(); place < word.end(); place = g_utf8_next_char(place)) {
        if (g_unichar_get_script(g_utf8_get_char(place)) == G_UNICODE_SCRIPT_HANGUL) {
            return true;
        }
    }
    return false;
}

/// Korean may break after any syllable, but reads far better when it breaks at spaces.
void KeepKoreanWordsWhole(const AttributeList& list, std::string_view text) {
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.size(), text.find_first_of(" \r\n", begin));
        if (HasHangul(text.substr(begin, end - begin))) {
            Insert(list, pango_attr_allow_breaks_new(FALSE), begin, end);
        }
        begin = end + 1;
    }
}

enum class Kana : std::uint8_t { Kanji, Katakana, Hiragana, Other };

Kana KanaOf(gunichar character) {
    // The long vowel mark and the iteration marks belong to the word before them, whatever their script.
    constexpr gunichar LongVowel = 0x30FC;
    constexpr gunichar HalfWidthLongVowel = 0xFF70;
    constexpr gunichar IterationMark = 0x3005;
    if (character == LongVowel || character == HalfWidthLongVowel) {
        return Kana::Katakana;
    }
    if (character == IterationMark) {
        return Kana::Kanji;
    }
    switch (g_unichar_get_script(character)) {
        case G_UNICODE_SCRIPT_HAN:
            return Kana::Kanji;
        case G_UNICODE_SCRIPT_KATAKANA:
            return Kana::Katakana;
        case G_UNICODE_SCRIPT_HIRAGANA:
            return Kana::Hiragana;
        default:
            return Kana::Other;
    }
}

/// Japanese may break between any two characters, but a word of katakana or a verb's ending broken in two reads as a
/// mistake. A phrase is taken to be a run of kanji or of katakana with the hiragana that follow it (its ending and its
/// particles), or a run of hiragana by itself; lines break between phrases, and inside one only where nothing else
/// fits.
void KeepJapanesePhrasesWhole(const AttributeList& list, std::string_view text) {
    std::size_t begin = 0;
    Kana stem = Kana::Other;
    bool ending = false;
    auto close = [&](std::size_t end) {
        if (stem != Kana::Other && g_utf8_strlen(text.data() + begin, static_cast<gssize>(end - begin)) > 1) {
            Insert(list, pango_attr_allow_breaks_new(FALSE), begin, end);
        }
    };
    for (const char* place = text.begin(); place < text.end(); place = g_utf8_next_char(place)) {
        const auto at = static_cast<std::size_t>(place - text.data());
        const Kana kana = KanaOf(g_utf8_get_char(place));
        const bool continues =
            stem != Kana::Other && (kana == Kana::Hiragana || (kana != Kana::Other && kana == stem && !ending));
        if (!continues) {
            close(at);
            begin = at;
            stem = kana;
            ending = false;
        } else if (kana == Kana::Hiragana && stem != Kana::Hiragana) {
            ending = true;
        }
    }
    close(text.size());
}

/// Nor is a number parted from the kana or kanji on either side of it, as in "レベル7に" or "1ポイント".
void KeepNumbersWithTheirWords(const AttributeList& list, std::string_view text) {
    const auto isNumber = [](const char* place) { return g_unichar_isdigit(g_utf8_get_char(place)) != 0; };
    const auto isKana = [](const char* place) { return KanaOf(g_utf8_get_char(place)) != Kana::Other; };
    const char* previous = nullptr;
    for (const char* place = text.begin(); place < text.end();) {
        if (!isNumber(place)) {
            previous = place;
            place = g_utf8_next_char(place);
            continue;
        }
        const char* begin = previous != nullptr && isKana(previous) ? previous : place;
        const char* end = place;
        while (end < text.end() && isNumber(end)) {
            end = g_utf8_next_char(end);
        }
        const char* after = end < text.end() && isKana(end) ? g_utf8_next_char(end) : end;
        if (begin != place || after != end) {
            Insert(list, pango_attr_allow_breaks_new(FALSE), static_cast<std::size_t>(begin - text.data()),
                   static_cast<std::size_t>(after - text.data()));
        }
        previous = nullptr;
        place = end;
    }
}

bool IsIdeographic(gunichar character) {
    const GUnicodeScript script = g_unichar_get_script(character);
    return script == G_UNICODE_SCRIPT_HAN || script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA;
}

void SetAttributes(PangoLayout* layout, const RichText& text, const Wrapping& wrapping) {
    const AttributeList list(pango_attr_list_new());
    // The line-breaking rules of Chinese, Japanese and Korean follow the language.
    Insert(list, pango_attr_language_new(pango_language_from_string(TextLanguage().c_str())), 0, text.plain.size());
    // Lining figures stand level with capitals; without ligatures each character has its own glyph to reveal or select.
    Insert(list, pango_attr_font_features_new("lnum=1,liga=0"), 0, text.plain.size());
    Insert(list, pango_attr_insert_hyphens_new(FALSE), 0, text.plain.size());
    for (const RichText::Span& span : text.spans) {
        if (span.scale != 1) {
            const auto size = static_cast<int>(std::lround(span.scale * ShapingSize));
            Insert(list, pango_attr_size_new_absolute(size * PANGO_SCALE), span.begin, span.end);
        }
        if (span.bold) {
            Insert(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), span.begin, span.end);
        }
    }
    if (wrapping.width && !wrapping.breakWords) {
        KeepKoreanWordsWhole(list, text.plain);
        if (TextLanguage() == "ja") {
            KeepJapanesePhrasesWhole(list, text.plain);
            KeepNumbersWithTheirWords(list, text.plain);
        }
    }
    pango_layout_set_attributes(layout, list.get());
}

/// Copies a layout's lines out, stacking them by our own line height rather than by the fonts' differing ones.
class LineReader {
public:
    LineReader(const RichText& text, float lineHeight) : text_(&text), lineHeight_(lineHeight) {
        for (std::string_view rest = text.plain; !rest.empty();) {
            const std::size_t bytes = Utf8::Offset(rest, 1);
            characterAt_.insert(characterAt_.end(), bytes, characterAt_.empty() ? 0 : characterAt_.back() + 1);
            rest.remove_prefix(bytes);
        }
    }

    ShapedText Read(PangoLayout* layout) {
        for (const GSList* item = pango_layout_get_lines_readonly(layout); item != nullptr; item = item->next) {
            const auto* layoutLine = static_cast<const PangoLayoutLine*>(item->data);
            const auto* next = item->next != nullptr ? static_cast<const PangoLayoutLine*>(item->next->data) : nullptr;
            ShapedText::Line line{.scale = 0};
            line.text = std::string_view(text_->plain)
                            .substr(static_cast<std::size_t>(layoutLine->start_index),
                                    static_cast<std::size_t>(layoutLine->length));
            line.endsWrappedParagraph =
                layoutLine->is_paragraph_start == 0U && (next == nullptr || next->is_paragraph_start != 0U);
            for (const GSList* run = layoutLine->runs; run != nullptr; run = run->next) {
                ReadRun(*static_cast<PangoGlyphItem*>(run->data), line);
            }
            line.scale = line.scale > 0 ? line.scale : 1;
            line.baseline = shaped_.size.y + (((lineHeight_ / 2) + BaselineDrop) * line.scale);
            shaped_.size = {std::max(shaped_.size.x, line.width), shaped_.size.y + (lineHeight_ * line.scale)};
            shaped_.lines.push_back(std::move(line));
        }
        return std::move(shaped_);
    }

private:
    void ReadRun(const PangoGlyphItem& run, ShapedText::Line& line) {
        const auto count = static_cast<std::size_t>(run.glyphs->num_glyphs);
        const std::span glyphs(run.glyphs->glyphs, count);
        const std::span clusters(run.glyphs->log_clusters, count);
        for (std::size_t index = 0; index < count; ++index) {
            const auto byte = static_cast<std::size_t>(run.item->offset) + static_cast<std::size_t>(clusters[index]);
            const RichText::Span& span = *std::ranges::upper_bound(text_->spans, byte, {}, &RichText::Span::end);
            const PangoGlyphInfo& glyph = glyphs[index];
            const bool known = (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) == 0 && run.item->analysis.font != nullptr;
            if (glyph.glyph != PANGO_GLYPH_EMPTY) {
                const Vec2 position{line.width + ToSizes(glyph.geometry.x_offset), ToSizes(glyph.geometry.y_offset)};
                line.glyphs.push_back({known ? &Typeface::Of(run.item->analysis.font) : nullptr, glyph.glyph,
                                       characterAt_[byte], position, span.color});
            }
            if (!known) {
                const std::string_view rest = std::string_view(text_->plain).substr(byte);
                shaped_.missing += rest.substr(0, Utf8::Offset(rest, 1));
            }
            line.width += ToSizes(glyph.geometry.width);
            line.scale = std::max(line.scale, span.scale);
        }
    }

    const RichText* text_;
    float lineHeight_;
    /// For each byte.
    std::vector<int> characterAt_;
    ShapedText shaped_;
};

}  // namespace

LineEnd EndOf(const ShapedText::Line& line) {
    if (!line.endsWrappedParagraph) {
        return LineEnd::Full;
    }
    int letters = 0;
    bool ideographic = false;
    bool spaceAfterLetters = false;
    bool words = false;
    for (const char* place = line.text.c_str(); *place != 0; place = g_utf8_next_char(place)) {
        const gunichar character = g_utf8_get_char(place);
        if (g_unichar_isspace(character)) {
            spaceAfterLetters = letters > 0;
        } else if (!g_unichar_ispunct(character) && g_unichar_type(character) != G_UNICODE_FORMAT) {
            words = words || spaceAfterLetters;
            ideographic = ideographic || IsIdeographic(character);
            ++letters;
        }
    }
    if (letters <= 1) {
        return letters == 1 ? LineEnd::Lone : LineEnd::Full;
    }
    const bool isShort = ideographic ? letters <= ShortIdeographs : !words && letters <= ShortWord;
    return isShort ? LineEnd::Short : LineEnd::Full;
}

LineEnd WorstEnd(const ShapedText& text) {
    LineEnd worst = LineEnd::Full;
    for (const ShapedText::Line& line : text.lines) {
        worst = std::max(worst, EndOf(line));
    }
    return worst;
}

/// Overrides the face of the language with the serif of Latin headings.
void SetWordmarkFont(PangoLayout* layout) {
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    pango_font_description_set_family(description.get(), "Vollkorn");
    pango_font_description_set_weight(description.get(), PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(description.get(), PangoUnitsPerSize);
    pango_layout_set_font_description(layout, description.get());
}

ShapedText ShapeText(std::string_view text, const TextStyle& style, const Wrapping& wrapping) {
    static const auto Context = MakeContext();
    const std::string valid = Utf8::Repaired(text);
    const RichText rich = style.literal ? RichText{valid, {{0, valid.size()}}} : RichText::Parse(valid, style.size);

    pango_context_set_language(Context.get(), pango_language_from_string(TextLanguage().c_str()));
    const Owned<PangoLayout, g_object_unref> layout(pango_layout_new(Context.get()));
    SetFont(layout.get(), style.font);
    if (style.wordmark) {
        SetWordmarkFont(layout.get());
    }
    pango_layout_set_text(layout.get(), rich.plain.c_str(), -1);
    SetAttributes(layout.get(), rich, wrapping);
    if (wrapping.width) {
        const float width = std::clamp(*wrapping.width, 0.0F, WidestLine);
        pango_layout_set_width(layout.get(), static_cast<int>(width * PangoUnitsPerSize));
        pango_layout_set_wrap(layout.get(), wrapping.breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    }
    if (wrapping.mostLines) {
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        // A negative height counts lines.
        pango_layout_set_height(layout.get(), -std::max(1, *wrapping.mostLines));
    }
    return LineReader(rich, style.lineHeight).Read(layout.get());
}

}  // namespace quorvane
