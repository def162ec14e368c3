#pragma once

#include <span>
#include <vector>

#include "engine/geometry.hpp"

namespace quorvane {

/// A Catmull-Rom curve through the points, as `subdivisions` straight pieces between each two of them.
std::vector<Vec2> SmoothCurve(std::span<const Vec2> points, int subdivisions);

/// Straight pieces through at least one point, walked at an even pace.
class Polyline {
public:
    explicit Polyline(std::vector<Vec2> points);

    /// The point at a fraction of the whole length.
    [[nodiscard]] Vec2 At(float fraction) const;

private:
    std::vector<Vec2> points_;
    /// From the start to each point.
    std::vector<float> distances_;
};

}  // namespace quorvane
