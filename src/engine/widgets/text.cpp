/*
 * Draws a text from a layout that is kept between frames. Changing the text or style empties that
 * layout and invalidates the owner's, and Draw builds it anew when it is empty or when the box or
 * the language has changed. That happens only if the renderer has time, so an outdated layout may
 * be drawn for a while. Measuring uses the same fitting rules but stores nothing.
 */
#include "engine/widgets/text.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/graphics/renderer.hpp"
#include "engine/scene/attributes.hpp"
#include "engine/text/shaping.hpp"

namespace quorvane {
namespace {

/// Where every character may begin a line, and one left alone on the last shows at once.
bool BreaksBetweenCharacters() {
    // Only the beginning is compared, so a tag with a region, such as zh-TW, matches too.
    const std::string& language = TextLanguage();
    return language.starts_with("ja") || language.starts_with("zh") || language.starts_with("ko");
}

}  // namespace

void Text::SetText(std::string text) {
    // A partial reveal ends even if the text is the same, while only a different text costs a new
    // layout.
    look_.revealed.reset();
    if (text != text_) {
        text_ = std::move(text);
        Invalidate();
    }
}

void Text::SetLiteral(bool literal) {
    TextStyle style = style_;
    style.literal = literal;
    SetStyle(style);
}

void Text::SetFontSize(float size) {
    TextStyle style = style_;
    style.size = size;
    SetStyle(style);
}

void Text::SetStyle(const TextStyle& style) {
    // Setting an equal style keeps the layout, so repeated calls cost little.
    if (style != style_) {
        style_ = style;
        Invalidate();
    }
}

TextLayout Text::CurrentLayout() const {
    return FitInto(Owner().Size());
}

void Text::Configure(Attributes& attributes) {
    style_.Configure(attributes);
    look_.Configure(attributes);
    attributes.Read("overflow", mayOverflow_);
    text_ = attributes.Content();
    Invalidate();
}

void Text::OnHide() {
    // An empty layout counts as stale in Draw, so it is rebuilt once the text is shown again.
    layout_ = {};
    picture_ = {};
}

void Text::Draw(Renderer& renderer, const Rect& rect, const Paint& paint) {
    // Characters can reach a little outside their box, so the visibility test allows a margin of
    // one font size. Text that may overflow skips the test, as its box does not bound it.
    const Rect reach = rect.Expanded(style_.size);
    if (text_.empty() || (!mayOverflow_ && !renderer.IsVisible(reach, paint.transform))) {
        picture_ = {};
        return;
    }
    // Unlike above, the picture is kept, so a text that fades back in can reuse it.
    if (!(paint.color.a * look_.color.a > 0)) {
        return;
    }
    const bool stale = !layout_.shaped || layoutBox_ != rect.Size() || layoutLanguage_ != TextLanguage();
    if (stale && renderer.HasTimeToRasterize()) {
        layout_ = FitInto(rect.Size());
        layoutBox_ = rect.Size();
        layoutLanguage_ = TextLanguage();
    }
    picture_.Draw(renderer, layout_, look_, rect, paint);
    if (renderer.IsInspecting()) {
        ReportProblems(renderer, rect);
    }
}

Vec2 Text::PreferredSize(std::optional<float> width) const {
    if (text_.empty()) {
        // An empty text still takes the height of a line, so its surroundings do not jump when it
        // is filled.
        return {0, style_.size * style_.lineHeight};
    }
    return FitInto({width.value_or(TextLayout::Unbounded), TextLayout::Unbounded}).Size();
}

TextLayout Text::FitInto(Vec2 box) const {
    if (mayOverflow_) {
        // Overflowing text is never limited in height, and in width only if it wraps.
        box = {style_.wrap ? box.x : TextLayout::Unbounded, TextLayout::Unbounded};
    }
    return TextLayout::Fit(text_, style_, box);
}

void Text::Invalidate() {
    layout_ = {};
    Owner().InvalidateLayout();
}

void Text::ReportProblems(Renderer& renderer, const Rect& rect) const {
    if (layout_.overflows) {
        renderer.ReportProblem(fmt::format(
            "{}: text \"{}\" overflows: at size {:.0f} it needs {:.0f}x{:.0f} and has "
            "{:.0f}x{:.0f}",
            Owner().Path(), text_, layout_.fontSize, layout_.Size().x, layout_.Size().y, rect.width, rect.height));
    }
    const bool wrapped =
        layout_.shaped && std::ranges::any_of(layout_.shaped->lines, &ShapedText::Line::endsWrappedParagraph);
    // A title is one line in its band; a name or a caption there may take two at a smaller size.
    if (wrapped && style_.font == Font::Heading && !mayOverflow_ && !layout_.overflows &&
        TextLayout::HoldsOneLine(style_, rect.Size())) {
        renderer.ReportProblem(fmt::format("{}: text \"{}\" is wrapped in a band of one line: it spills out of it",
                                           Owner().Path(), text_));
    }
    // Asked only for languages that break between characters, where a lone last one is possible.
    if (BreaksBetweenCharacters() && layout_.shaped) {
        for (const ShapedText::Line& line : layout_.shaped->lines) {
            if (EndOf(line) == LineEnd::Lone) {
                renderer.ReportProblem(fmt::format("{}: text \"{}\" leaves \"{}\" alone on its last line",
                                                   Owner().Path(), text_, line.text));
            }
        }
    }
    if (!layout_.MissingCharacters().empty()) {
        renderer.ReportProblem(
            fmt::format("{}: missing glyph for \"{}\"", Owner().Path(), layout_.MissingCharacters()));
    }
}

}  // namespace quorvane
