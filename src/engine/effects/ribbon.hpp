#pragma once

#include <span>
#include <vector>

#include "engine/graphics/renderer.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// The look of a band along a row of points, from its start to its end.
struct Ribbon {
    void Configure(Attributes& attributes);
    /// The points are in canvas units.
    void Draw(Renderer& renderer, std::span<const Vec2> points, const Color& tint) const;

    float thickness = 8;
    Color color;
    /// Each is the same as at the start unless given.
    std::optional<float> endThickness;
    std::optional<Color> endColor;
    /// The fraction of the thickness over which the edges fade.
    float softness = 0;
    Blend blend = Blend::Normal;
};

/// A ribbon that follows its object: it starts at the object and ends where that was `seconds` ago. Showing the object
/// starts it afresh.
class TrailRenderer : public Component {
public:
    void Clear() { samples_.clear(); }

    void Configure(Attributes& attributes) override;
    void OnShow() override { Clear(); }
    void LateUpdate() override;
    void Draw(Renderer& renderer, const Rect& rect, const Paint& paint) override;

    Ribbon ribbon{.thickness = 40, .endThickness = 0, .softness = 1, .blend = Blend::Additive};
    float seconds = 0.25F;

private:
    struct Sample {
        Vec2 position;
        double time = 0;
    };

    /// Newest first.
    std::vector<Sample> samples_;
};

/// A ribbon through fixed points.
class LineRenderer : public Component {
public:
    /// In world units.
    void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    [[nodiscard]] const std::vector<Vec2>& Points() const { return points_; }

    void Configure(Attributes& attributes) override;
    void Draw(Renderer& renderer, const Rect& rect, const Paint& paint) override;

    Ribbon ribbon;

private:
    std::vector<Vec2> points_;
};

}  // namespace quorvane
