/*
 * Draws bands of triangles along rows of points, for moving trails and for fixed lines.
 * TrailRenderer gathers its object's recent places in LateUpdate and smooths them in Draw, while
 * LineRenderer scales its stored points. Both pass canvas units to Ribbon::Draw and take only the
 * colour from the paint, not its transform. There a rib is cut at each point and joined to the one
 * before.
 */
#include "engine/effects/ribbon.hpp"

#include <algorithm>
#include <array>

#include "engine/curve.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/registry.hpp"
#include "engine/widgets/image.hpp"

namespace quorvane {
namespace {

/// Even a hard edge fades over this many canvas units, which hides the steps of the pixels.
constexpr float LeastFade = 2;
/// A trail notes its object's place only after this much movement.
constexpr float LeastStep = 2;
constexpr int TrailSubdivisions = 3;

const ComponentType<TrailRenderer> TrailType{"TrailRenderer"};
const ComponentType<LineRenderer> LineType{"LineRenderer"};
const ElementType TrailElement{"trail", WithComponent<TrailRenderer>};
const ElementType LineElement{"line", WithComponent<LineRenderer>};

/// A cut across the ribbon: clear edge, solid core, clear edge.
using Rib = std::array<Vertex, 4>;

// A point whose neighbours coincide has no heading, so its rib collapses to the point itself.
Rib RibAt(const Ribbon& ribbon, Vec2 point, Vec2 heading, float along) {
    const float half = Lerp(ribbon.thickness, ribbon.endThickness.value_or(ribbon.thickness), along) / 2;
    const Color color = Lerp(ribbon.color, ribbon.endColor.value_or(ribbon.color), along);
    const Vec2 across = heading.Normalized().Perpendicular();
    const Vec2 outer = across * (half + (LeastFade / 2));
    // With a thickness of 40, softness 0 puts the edge of the solid core 19 units from the middle
    // and the clear edge 21; softness 1 brings the core down to 0, where the clamp keeps its sides
    // from crossing over.
    const Vec2 inner = across * std::max(0.0F, (half * (1 - ribbon.softness)) - (LeastFade / 2));
    return {Vertex{point - outer, {}, color.WithAlpha(0)}, Vertex{point - inner, {}, color},
            Vertex{point + inner, {}, color}, Vertex{point + outer, {}, color.WithAlpha(0)}};
}

}  // namespace

void Ribbon::Configure(Attributes& attributes) {
    attributes.Read("thickness", thickness);
    if (float end = 0; attributes.Read("end-thickness", end)) {
        endThickness = end;
    }
    attributes.Read("color", color);
    if (Color end; attributes.Read("end-color", end)) {
        endColor = end;
    }
    attributes.Read("softness", softness);
    ReadBlend(attributes, blend);
}

void Ribbon::Draw(Renderer& renderer, std::span<const Vec2> points, const Color& tint) const {
    if (points.size() < 2) {
        return;
    }
    const std::size_t last = points.size() - 1;
    std::vector<Vertex> vertices;
    // A soft ribbon comes to a faded point ahead of its start instead of being cut off square.
    const Vec2 tip = points[0] + ((points[0] - points[1]).Normalized() * (thickness * softness / 2));
    // All four corners start at the tip, so the first joint narrows to a point; at softness 0 the
    // tip is the first point itself.
    Rib previous;
    previous.fill({tip, {}, color.WithAlpha(0)});
    for (std::size_t index = 0; index <= last; ++index) {
        // Taken across both neighbours, so that a rib leans evenly into a bend; at the ends the
        // point itself stands in for the missing one.
        const Vec2 heading = points[std::min(index + 1, last)] - points[index > 0 ? index - 1 : 0];
        const Rib rib = RibAt(*this, points[index], heading, static_cast<float>(index) / static_cast<float>(last));
        for (std::size_t lane = 0; lane + 1 < rib.size(); ++lane) {
            vertices.insert(vertices.end(), {previous[lane], previous[lane + 1], rib[lane], rib[lane],
                                             previous[lane + 1], rib[lane + 1]});
        }
        previous = rib;
    }
    renderer.DrawTriangles(vertices, {}, {}, {{}, tint, blend});
}

void TrailRenderer::Configure(Attributes& attributes) {
    ribbon.Configure(attributes);
    attributes.Read("seconds", seconds);
}

void TrailRenderer::LateUpdate() {
    const double now = GameTime::Now();
    std::erase_if(samples_, [&](const Sample& sample) { return now - sample.time > seconds; });
    const Vec2 position = Owner().CanvasTransform().origin;
    // While the object rests, its samples expire and a single one takes their place, and
    // Ribbon::Draw paints nothing for fewer than two points.
    if (samples_.empty() || (position - samples_.front().position).Length() >= LeastStep) {
        samples_.insert(samples_.begin(), {position, now});
    }
}

void TrailRenderer::Draw(Renderer& renderer, const Rect& /*rect*/, const Paint& paint) {
    std::vector<Vec2> points(samples_.size());
    std::ranges::transform(samples_, points.begin(), &Sample::position);
    ribbon.Draw(renderer, SmoothCurve(points, TrailSubdivisions), paint.color);
}

void LineRenderer::Configure(Attributes& attributes) {
    ribbon.Configure(attributes);
    std::vector<float> numbers;
    attributes.Read("points", numbers);
    if (numbers.size() % 2 != 0) {
        Attributes::Reject("points", attributes.Take("points").value_or(""));
    }
    // Numbers pair up as x and y: 0, 0, 3, 4 give (0, 0) and (3, 4).
    for (std::size_t index = 0; index < numbers.size(); index += 2) {
        points_.push_back({numbers[index], numbers[index + 1]});
    }
}

void LineRenderer::Draw(Renderer& renderer, const Rect& /*rect*/, const Paint& paint) {
    // A copy, because points_ stays in world units; scaling it in place would grow the line at
    // each draw.
    std::vector<Vec2> points = points_;
    for (Vec2& point : points) {
        point *= UnitsPerWorldUnit;
    }
    ribbon.Draw(renderer, points, paint.color);
}

}  // namespace quorvane
