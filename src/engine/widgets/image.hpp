#pragma once

#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// Where a partly filled picture begins. The round fills begin at the top.
enum class FillFrom : std::uint8_t { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A picture over the object's rectangle, or plain colour when it has been given a colour and never a picture.
class Image : public Component {
public:
    [[nodiscard]] Sprite GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    /// Multiplies the picture's colours.
    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color color);
    [[nodiscard]] float GetFill() const { return fill_; }
    /// Kept between 0 and 1.
    void SetFill(float amount);

    void Configure(Attributes& attributes) override;
    void Draw(Renderer& renderer, const Rect& rect, const Paint& paint) override;
    [[nodiscard]] bool BlocksPointer() const override { return true; }

private:
    enum class Content : std::uint8_t { Nothing, PlainColor, Picture };

    Sprite sprite_;
    Color color_;
    float fill_ = 1;
    Content content_ = Content::Nothing;
    FillFrom fillFrom_ = FillFrom::Left;
    Blend blend_ = Blend::Normal;
    bool keepAspect_ = false;
};

/// Reads `blend="normal"` or `"additive"`.
void ReadBlend(Attributes& attributes, Blend& blend);

}  // namespace quorvane
