#include "engine/curve.hpp"

#include <algorithm>

namespace quorvane {

std::vector<Vec2> SmoothCurve(std::span<const Vec2> points, int subdivisions) {
    std::vector<Vec2> curve;
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const Vec2 from = points[index];
        const Vec2 to = points[index + 1];
        const Vec2 chord = to - from;
        const Vec2 leaving = index > 0 ? (to - points[index - 1]) / 2 : chord;
        const Vec2 arriving = index + 2 < points.size() ? (points[index + 2] - from) / 2 : chord;
        for (int step = 0; step < subdivisions; ++step) {
            const float along = static_cast<float>(step) / static_cast<float>(subdivisions);
            const Vec2 bulge = Lerp(leaving - chord, chord - arriving, along);
            curve.push_back(from + (chord * along) + (bulge * (along * (1 - along))));
        }
    }
    if (!points.empty()) {
        curve.push_back(points.back());
    }
    return curve;
}

Polyline::Polyline(std::vector<Vec2> points) : points_(std::move(points)), distances_{0} {
    for (std::size_t index = 1; index < points_.size(); ++index) {
        distances_.push_back(distances_.back() + (points_[index] - points_[index - 1]).Length());
    }
}

Vec2 Polyline::At(float fraction) const {
    const float distance = std::max(0.0F, fraction) * distances_.back();
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    if (next == points_.size()) {
        return points_.back();
    }
    const float passed = distances_[next - 1];
    return Lerp(points_[next - 1], points_[next], (distance - passed) / (distances_[next] - passed));
}

}  // namespace quorvane
