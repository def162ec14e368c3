#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/renderer.hpp"

namespace quorvane {

/// Whole pixels, y down; the right and bottom edges lie outside.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] int Width() const { return right - left; }
    [[nodiscard]] int Height() const { return bottom - top; }
    [[nodiscard]] bool IsEmpty() const { return right <= left || bottom <= top; }
    [[nodiscard]] PixelBox Intersection(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    /// The pixels of this box whose centres lie in a rectangle.
    [[nodiscard]] PixelBox Covered(const Rect& rect) const;
    [[nodiscard]] PixelBox Union(const PixelBox& other) const;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// One shape in output pixels, y down: a parallelogram, or triangles when there are any.
struct DrawCommand {
    /// Null for plain colour.
    std::shared_ptr<const Bitmap> bitmap;
    /// The part of the bitmap that the parallelogram shows, in its pixels.
    Rect source;
    /// From the unit square to the parallelogram.
    Transform place;
    /// Here `uv` is in the bitmap's pixels.
    std::vector<Vertex> triangles;
    Color color;
    Blend blend = Blend::Normal;
    /// Everything that the shape may touch, already clipped.
    PixelBox box;

    [[nodiscard]] bool IsUpright() const { return triangles.empty() && place.xAxis.y == 0 && place.yAxis.x == 0; }
    /// Whether nothing drawn before shows through anywhere in the area.
    [[nodiscard]] bool Hides(const PixelBox& area) const;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

using DrawList = std::span<const DrawCommand>;

/// The end of the list that decides what the area looks like.
DrawList WithoutHidden(DrawList commands, const PixelBox& area);
/// What looks different in two frames, as boxes on a grid of tiles of the output: far-apart changes need not repaint
/// what lies between them.
std::vector<PixelBox> ChangedAreas(DrawList before, DrawList after, const PixelBox& output);

}  // namespace quorvane
