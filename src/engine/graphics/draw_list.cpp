/*
 * Works out which shapes of a frame matter and where two frames differ, in whole output pixels.
 * Float edges become pixel boxes by testing pixel centres, so two rectangles that share an edge do
 * not both claim a pixel. WithoutHidden walks a list from its end to the first command that hides
 * the area and drops what lies before it. ChangedAreas compares two lists position by position and
 * marks the boxes of differing commands in a grid of tiles, which then come back as merged boxes.
 */
#include "engine/graphics/draw_list.hpp"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

/// The first pixel whose centre is at or past an edge. Not a number gives `least`.
int FirstPixel(float edge, int least, int most) {
    // Pixel n has its centre at n + 0.5, so an edge at 2.5 gives 2 and one at 2.6 gives 3. The
    // limits are compared as floats first, because converting a float that does not fit an int is
    // undefined.
    const float pixel = std::ceil(edge - 0.5F);
    if (!(pixel > static_cast<float>(least))) {
        return least;
    }
    return pixel < static_cast<float>(most) ? static_cast<int>(pixel) : most;
}

/// Changes are gathered in tiles this many pixels square.
constexpr int TileSide = 64;

/// Which tiles of the output have changed.
class ChangeGrid {
public:
    // Tile counts round up: an output 130 pixels wide has 3 columns, the last of them 2 pixels
    // wide.
    explicit ChangeGrid(const PixelBox& output)
        : output_(output),
          columns_((output.Width() + TileSide - 1) / TileSide),
          rows_((output.Height() + TileSide - 1) / TileSide),
          changed_(static_cast<std::size_t>(std::max(0, columns_ * rows_))) {}

    void Mark(const PixelBox& box) {
        const PixelBox shown = box.Intersection(output_);
        if (shown.IsEmpty()) {
            return;
        }
        // The right and bottom edges lie outside, hence the - 1: a box that ends at 128 stops in
        // tile 127 / 64 = 1 and leaves tile 2 unmarked.
        for (int row = TileOf(shown.top - output_.top); row <= TileOf(shown.bottom - 1 - output_.top); ++row) {
            for (int column = TileOf(shown.left - output_.left); column <= TileOf(shown.right - 1 - output_.left);
                 ++column) {
                changed_[Index(column, row)] = true;
            }
        }
    }

    /// Each row's runs of changed tiles, a run joined with the one right above it when they span the same columns.
    [[nodiscard]] std::vector<PixelBox> Boxes() const {
        std::vector<PixelBox> boxes;
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_;) {
                if (!changed_[Index(column, row)]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns_ && changed_[Index(column, row)]) {
                    ++column;
                }
                Add(boxes, TileBox(first, column, row));
            }
        }
        return boxes;
    }

private:
    static int TileOf(int pixel) { return pixel / TileSide; }

    [[nodiscard]] std::size_t Index(int column, int row) const {
        return (static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_)) + static_cast<std::size_t>(column);
    }

    [[nodiscard]] PixelBox TileBox(int firstColumn, int endColumn, int row) const {
        return PixelBox{output_.left + (firstColumn * TileSide), output_.top + (row * TileSide),
                        output_.left + (endColumn * TileSide), output_.top + ((row + 1) * TileSide)}
            .Intersection(output_);
    }

    static void Add(std::vector<PixelBox>& boxes, const PixelBox& run) {
        // Rows arrive from the top down, so a box that can still grow ends exactly where the new
        // run starts. A run with other columns begins a box of its own.
        const auto joined = std::ranges::find_if(boxes, [&run](const PixelBox& box) {
            return box.bottom == run.top && box.left == run.left && box.right == run.right;
        });
        if (joined != boxes.end()) {
            joined->bottom = run.bottom;
        } else {
            boxes.push_back(run);
        }
    }

    PixelBox output_;
    int columns_;
    int rows_;
    std::vector<bool> changed_;
};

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
    // A tilted shape or a set of triangles may leave parts of its box bare, so neither counts as
    // hiding, even when opaque.
    return box.Intersection(area) == area && IsUpright() && blend == Blend::Normal && color.a >= 1 &&
           (!bitmap || bitmap->opaque);
}

DrawList WithoutHidden(DrawList commands, const PixelBox& area) {
    for (std::size_t count = commands.size(); count > 0; --count) {
        if (commands[count - 1].Hides(area)) {
            // The hiding command itself is kept, as the lowest one that can be seen.
            return commands.subspan(count - 1);
        }
    }
    return commands;
}

std::vector<PixelBox> ChangedAreas(DrawList before, DrawList after, const PixelBox& output) {
    // Equal commands come off the ends first, so that one added or removed early does not push the
    // rest out of step: A B C against X A B C leaves just X to mark.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    ChangeGrid grid(output);
    for (std::size_t index = 0; index < std::max(before.size(), after.size()); ++index) {
        if (index < before.size() && index < after.size() && before[index] == after[index]) {
            continue;
        }
        // Both boxes are marked, since the place that a shape has left needs painting as much as
        // the place it has moved to.
        for (const DrawList list : {before, after}) {
            if (index < list.size()) {
                grid.Mark(list[index].box);
            }
        }
    }
    return grid.Boxes();
}

}  // namespace quorvane
