#pragma once

#include <span>
#include <vector>

#include "engine/geometry.hpp"

namespace quorvane {

/// A Catmull-Rom curve through the points, as `subdivisions` straight pieces between each two of them.
std::vector<Vec2> SmoothCurve(std::span<const Vec2> points, int subdivisions);

}  // namespace quorvane
