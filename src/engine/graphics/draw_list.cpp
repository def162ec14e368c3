#include "engine/graphics/draw_list.hpp"

#include <cmath>

namespace quorvane {
namespace {

/// The first pixel whose centre is at or past an edge. Not a number gives `least`.
int FirstPixel(float edge, int least, int most) {
    const float pixel = std::ceil(edge - 0.5F);
    if (!(pixel > static_cast<float>(least))) {
        return least;
    }
    return pixel < static_cast<float>(most) ? static_cast<int>(pixel) : most;
}

}  // namespace

PixelBox PixelBox::Covered(const Rect& rect) const {
    return {FirstPixel(rect.x, left, right), FirstPixel(rect.y, top, bottom), FirstPixel(rect.Max().x, left, right),
            FirstPixel(rect.Max().y, top, bottom)};
}

PixelBox PixelBox::Union(const PixelBox& other) const {
    if (IsEmpty()) {
        return other;
    }
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

bool DrawCommand::Hides(const PixelBox& area) const {
    return box.Intersection(area) == area && IsUpright() && blend == Blend::Normal && color.a >= 1 &&
           (!bitmap || bitmap->opaque);
}

DrawList WithoutHidden(DrawList commands, const PixelBox& area) {
    for (std::size_t count = commands.size(); count > 0; --count) {
        if (commands[count - 1].Hides(area)) {
            return commands.subspan(count - 1);
        }
    }
    return commands;
}

PixelBox ChangedArea(DrawList before, DrawList after) {
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    PixelBox changed;
    for (std::size_t index = 0; index < std::max(before.size(), after.size()); ++index) {
        if (index < before.size() && index < after.size() && before[index] == after[index]) {
            continue;
        }
        for (const DrawList list : {before, after}) {
            if (index < list.size()) {
                changed = changed.Union(list[index].box);
            }
        }
    }
    return changed;
}

}  // namespace quorvane
