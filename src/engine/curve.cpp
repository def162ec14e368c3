/*
 * Samples a smooth curve through a row of points, segment by segment, with slopes taken from the
 * neighbouring points.
 */
#include "engine/curve.hpp"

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
            // Shapes the slope to equal leaving at one point and arriving at the next, so
            // neighbouring segments join without a kink.
            const Vec2 bulge = Lerp(leaving - chord, chord - arriving, along);
            curve.push_back(from + (chord * along) + (bulge * (along * (1 - along))));
        }
    }
    // Segments omit their far ends, so 3 points at 3 subdivisions give 3 + 3 + 1 = 7.
    if (!points.empty()) {
        curve.push_back(points.back());
    }
    return curve;
}

}  // namespace quorvane
