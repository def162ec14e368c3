#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.hpp"
#include "engine/text/text_picture.hpp"

namespace quorvane {

/// Rich text in the object's rectangle. Nothing is measured or rasterised until layout or drawing asks for it.
class Text : public Component {
public:
    [[nodiscard]] const std::string& GetText() const { return text_; }
    /// Shows all of it, whatever was revealed of the old text.
    void SetText(std::string text);
    /// Whether tags are shown instead of obeyed.
    void SetLiteral(bool literal);
    [[nodiscard]] Color GetColor() const { return look_.color; }
    void SetColor(Color color) { look_.color = color; }
    [[nodiscard]] float GetFontSize() const { return style_.size; }
    void SetFontSize(float size);
    [[nodiscard]] const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    /// Outline, gradient and alignment.
    [[nodiscard]] TextLook& Look() { return look_; }

    /// Shows only the first characters, each where it will stand in the whole text; without a count, all of them.
    void Reveal(std::optional<int> characters) { look_.revealed = characters; }
    /// The text as it fits the object's rectangle now.
    [[nodiscard]] TextLayout CurrentLayout() const;

    void Configure(Attributes& attributes) override;
    void OnHide() override;
    void Draw(Renderer& renderer, const Rect& rect, const Paint& paint) override;
    [[nodiscard]] Vec2 PreferredSize(std::optional<float> width) const override;

private:
    [[nodiscard]] TextLayout FitInto(Vec2 box) const;
    void Invalidate();
    void ReportProblems(Renderer& renderer, const Rect& rect) const;

    std::string text_;
    TextStyle style_;
    TextLook look_;
    /// The text keeps its size and may reach out of its rectangle.
    bool mayOverflow_ = false;

    TextLayout layout_;
    Vec2 layoutBox_;
    std::string layoutLanguage_;
    TextPicture picture_;
};

}  // namespace quorvane
