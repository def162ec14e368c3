/*
 * Reads the attributes of a text into its TextStyle and TextLook, and holds the one language
 * setting that all texts share.
 */
#include "engine/text/text_style.hpp"

#include "engine/scene/attributes.hpp"
#include "platform/shutdown.hpp"

namespace quorvane {
namespace {

std::string language = "en";
const ResetAtShutdown Reset{language};

}  // namespace

void TextStyle::Configure(Attributes& attributes) {
    attributes.Read("font", font, {{"body", Font::Body}, {"bold", Font::Bold}, {"heading", Font::Heading}});
    attributes.Read("font-size", size);
    // Must follow "font-size", because the least size is kept as a fraction of it: 21 with a size
    // of 30 gives 0.7.
    if (float least = 0; attributes.Read("min-font-size", least)) {
        leastScale = least / size;
    }
    attributes.Read("line-height", lineHeight);
    attributes.Read("wrap", wrap);
    attributes.Read("ellipsis", ellipsis);
    attributes.Read("literal", literal);
    attributes.Read("wordmark", wordmark);
}

void TextLook::Configure(Attributes& attributes) {
    attributes.Read("color", color);
    // A foot colour with an alpha of 0 takes the gradient away.
    if (Color foot; attributes.Read("gradient", foot)) {
        gradient = foot.a > 0 ? std::optional(foot) : std::nullopt;
    }
    attributes.Read("outline", outline);
    attributes.Read("outline-color", outlineColor);
    attributes.Read("align", align,
                    {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
    attributes.Read(
        "valign", verticalAlign,
        {{"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}});
}

void SetTextLanguage(std::string_view code) {
    language = code;
}

// Refers to the shared string itself, so a reference that is kept sees later changes.
const std::string& TextLanguage() {
    return language;
}

}  // namespace quorvane
