/*
 * Holds small exercises: a projectile that flies along a quadratic Bézier curve, and the
 * arithmetic of a scrolling list whose rows can be dragged. OpenCurveTest builds three nodes and
 * starts CurveFlight, which computes its path with ControlPoint and CalculateCurvePoints. The list
 * functions keep no state and work on plain numbers; they expect the rows' y values from top to
 * bottom, the highest first.
 */
#include "devtools/practice.hpp"

#include <cmath>
#include <numbers>

#include "engine/widgets/image.hpp"
#include "platform/log.hpp"

namespace quorvane::Practice {
namespace {

constexpr int CurveSegments = 30;
constexpr float FlightSeconds = 2;

}  // namespace

// Moves the midpoint sideways, a quarter turn counterclockwise from the way, by half its length.
// From (0, 0) to (10, 0) the midpoint (5, 0) moves up by 5 to (5, 5). Equal points give that same
// point, as the length is 0.
Vec2 ControlPoint(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float side = std::atan2(way.y, way.x) + std::numbers::pi_v<float> / 2;
    return (from + to) / 2 + Vec2{std::cos(side), std::sin(side)} * (way.Length() / 2);
}

// Returns segments + 1 points, both ends included; segments must be at least 1, as it is the
// divisor. With 2 segments, (0, 0), control (5, 5) and (10, 0), the middle point at t = 0.5 is (5,
// 2.5).
std::vector<Vec2> CalculateCurvePoints(int segments, Vec2 from, Vec2 control, Vec2 to) {
    std::vector<Vec2> points;
    for (int point = 0; point <= segments; ++point) {
        const float t = static_cast<float>(point) / static_cast<float>(segments);
        const float u = 1 - t;
        points.push_back(u * u * from + 2 * t * u * control + t * t * to);
    }
    return points;
}

Routine CurveFlight(Node projectile, Node start, Node target) {
    while (true) {
        // Both ends are read anew for each flight, so a node moved during a flight changes only
        // the next one.
        const Vec2 from = start.Position();
        const Vec2 to = target.Position();
        const std::vector<Vec2> points = CalculateCurvePoints(CurveSegments, from, ControlPoint(from, to), to);
        const float step = FlightSeconds / static_cast<float>(CurveSegments);
        for (float elapsed = 0; elapsed < FlightSeconds; elapsed += step) {
            projectile.SetPosition(points.at(static_cast<std::size_t>(elapsed / step)));
            co_await WaitSeconds{step};
        }
        projectile.SetPosition(points.back());
    }
}

void OpenCurveTest() {
    const Node scene = Node::Create("CurveTest");
    const auto mark = [&](const char* name, Vec2 position, float size) {
        const Node node = Node::Create(name, scene);
        node.Add<Image>();
        return node.SetSprite("shape/glow").SetSize({size, size}).SetPosition(position);
    };
    const Node start = mark("1", {-700, -300}, 80);
    const Node target = mark("2", {700, 200}, 80);
    const Node projectile = mark("Projectile 9", start.Position(), 60);
    scene.Start(CurveFlight(projectile, start, target));
}

// Positive for rows listed from the top: 300 and 200 give 100. With fewer than two rows there is
// no distance to measure, so it is 0.
float RowInterval(const std::vector<float>& rowYs) {
    return rowYs.size() < 2 ? 0 : rowYs[0] - rowYs[1];
}

// Gives the first row to show, for a scroll position of 1 at the top and 0 at the bottom. With 50
// rows and 10 in view, 0.5 gives 25; 0 gives 50, capped at 40 so that the last 10 fill the view;
// 0.99 gives about 0.5, which counts as 0. The result may have a fraction.
float ScrollValueResult(float positionY, int maxCount, int renderViewCount) {
    const float first = (1 - positionY) * static_cast<float>(maxCount);
    if (first < 1) {
        return 0;
    }
    return std::min(first, static_cast<float>(maxCount - renderViewCount));
}

int RowsToCreate(int maxCount, int keepObjCount) {
    return std::min(maxCount, keepObjCount);
}

// The checks run from the outside in: panel, other list, then the place among the rows. With rows
// at 300, 200 and 100, a pointer at 250 lies between the first two and gives index 1, one at 50
// gives index 2, and one at 350 gives First.
Drop DropPlace(float pointerY, const std::vector<float>& rowYs, bool insideScrollView, bool inList) {
    using enum Drop::Kind;
    if (!insideScrollView) {
        return {ToPanel};
    }
    if (!inList) {
        return {JoinAtEnd, static_cast<int>(rowYs.size())};
    }
    if (rowYs.empty()) {
        return {Stay};  // nothing to compare with: the element stays where it is
    }
    for (std::size_t index = 0; index < rowYs.size(); ++index) {
        // The last row has no neighbour below, so it is compared alone; this also keeps index + 1
        // within the list in the other branch.
        if (index + 1 == rowYs.size()) {
            if (pointerY < rowYs[index]) {
                Log::Developer("dd");
                return {AtIndex, static_cast<int>(rowYs.size()) - 1};
            }
        } else if (rowYs[index] > pointerY && pointerY >= rowYs[index + 1]) {
            Log::Developer("{} {} {}", rowYs[index], pointerY, rowYs[index + 1]);
            return {AtIndex, static_cast<int>(index) + 1};
        }
    }
    if (pointerY > rowYs[0]) {
        Log::Developer("맨 처음으로 이동");
        return {First};
    }
    Log::Developer("예상못한 경우");
    return {Stay};
}

}  // namespace quorvane::Practice
