/*
 * Arranges the members of an object in a row, a column or a grid. Each layout answers two
 * questions: how large its content wants to be at a given width, and where the members go once the
 * size is settled. Both answers come from the same helpers, so that measuring and placing agree,
 * and nothing is kept between them. Widths are always settled before heights, because the height
 * of wrapped text depends on its width. Positions are counted from the upper left corner, with y
 * growing downwards.
 */
#include "engine/scene/layout.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/scene/attributes.hpp"
#include "engine/scene/layout_pass.hpp"
#include "engine/scene/loader/placement_reader.hpp"

namespace quorvane {
namespace {

using Members = std::vector<NodeData*>;
using Lengths = std::vector<float>;

/// Keeps a rounding error from costing a grid its last column.
constexpr float FitTolerance = 0.01F;

Members MembersOf(Node node) {
    return node ? LayoutPass::Members(*node.Data()) : Members{};
}

// Starting at minus one gap cancels the gap before the first length: 10, 20 and 30 with a gap of 5
// give 70.
float Extent(const Lengths& lengths, float gap) {
    return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), -gap, [gap](float sum, float length) {
        return sum + gap + length;
    });
}

// Fill without a `grow` counts as one share. Auto takes part only when `grow` is set, and Fixed
// and Fit never do.
float ShareOf(const NodeData& member, Axis axis) {
    const Sizing sizing = member.placement.SizingOf(axis);
    if (sizing == Sizing::Fixed || sizing == Sizing::Fit) {
        return 0;
    }
    return member.placement.grow == 0 && sizing == Sizing::Fill ? 1 : member.placement.grow;
}

/// Gives the members that grow their shares of what the others leave.
void ShareOut(const Members& members, Axis axis, float room, float gap, Lengths& lengths) {
    float shares = 0;
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (const float share = ShareOf(*members[index], axis); share > 0) {
            shares += share;
            // The wanted length of a growing member must not count as used room, so it is cleared
            // before the spare room is measured.
            lengths[index] = 0;
        }
    }
    const float spare = std::max(room - Extent(lengths, gap), 0.0F);
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (const float share = ShareOf(*members[index], axis); share > 0) {
            // With a room of 300, a gap of 10, a fixed member of 100 and two that grow by 1 and 2,
            // 180 is left and they get 60 and 120. A minimum size wins over the share, so the sum
            // can exceed the room.
            lengths[index] = std::max(spare * share / shares, Along(members[index]->placement.minSize, axis));
        }
    }
}

/// In a row that is too narrow, the members without a width of their own give way, so that their texts wrap.
void Squeeze(const Members& members, float room, float gap, Lengths& widths) {
    const auto slack = [&](std::size_t index) {
        const Placement& placement = members[index]->placement;
        return placement.width == Sizing::Auto ? widths[index] - placement.minSize.x : 0;
    };
    // Widths of 200 and 100, both Auto with a minimum of 50, and a gap of 10 exceed a room of 250
    // by 60. The slack is 150 and 50, so each gives up 0.3 of its own and they end at 155 and 85.
    const float excess = Extent(widths, gap) - room;
    float totalSlack = 0;
    for (std::size_t index = 0; index < members.size(); ++index) {
        totalSlack += slack(index);
    }
    if (excess <= FitTolerance || totalSlack <= 0) {
        return;
    }
    for (std::size_t index = 0; index < members.size(); ++index) {
        // The cap at 1 stops the shrinking at the minimum width, even if the row is still too
        // wide.
        widths[index] -= slack(index) * std::min(excess / totalSlack, 1.0F);
    }
}

Lengths RowWidths(const Members& members, std::optional<float> room, float gap) {
    Lengths widths(members.size());
    std::ranges::transform(members, widths.begin(), [](NodeData* member) { return LayoutPass::WantedWidth(*member); });
    // Without a given width there is nothing to share or squeeze, and the members keep the widths
    // they want.
    if (room) {
        ShareOut(members, Axis::X, *room, gap, widths);
        Squeeze(members, *room, gap, widths);
    }
    return widths;
}

bool FillsAcross(const NodeData& member, Axis axis) {
    const Sizing sizing = member.placement.SizingOf(axis);
    return sizing == Sizing::Auto || sizing == Sizing::Fill;
}

// Auto and Fill take the whole room up to their maximum, Fit takes what it wants but no more than
// the room, and Fixed ignores the room.
float WidthInColumn(NodeData& member, std::optional<float> room) {
    if (room && FillsAcross(member, Axis::X)) {
        return std::min(*room, member.placement.maxSize.x);
    }
    const float wanted = LayoutPass::WantedWidth(member);
    return room && member.placement.width == Sizing::Fit ? std::min(wanted, *room) : wanted;
}

Lengths ColumnHeights(const Members& members, std::optional<float> room) {
    Lengths heights(members.size());
    std::ranges::transform(members, heights.begin(), [room](NodeData* member) {
        return LayoutPass::WantedHeight(*member, WidthInColumn(*member, room));
    });
    return heights;
}

std::optional<float> Inside(std::optional<float> width, const Insets& padding) {
    return width ? std::optional{*width - padding.Total().x} : std::nullopt;
}

}  // namespace

void Layout::SetGap(Vec2 gap) {
    gap_ = gap;
    Owner().InvalidateLayout();
}

void Layout::Configure(Attributes& attributes) {
    attributes.Read("gap", gap_);
    attributes.Read("padding", padding_);
    ReadPoint(attributes, "align", alignment_);
}

void Layout::OnShow() {
    // Whatever was moved while the layout was off or hidden goes back to its slot.
    for (NodeData* member : MembersOf(Owner())) {
        member->layout.slot.reset();
    }
    Owner().InvalidateLayout();
}

// Alignment runs from 0 at the left and bottom to 1 at the right and top, hence the flipped y. In
// a height of 100 without padding, a block of 40 starts at 0 for an alignment of 1 and at 60 for
// 0.
Vec2 Layout::Corner(Vec2 size, Vec2 block) const {
    const Vec2 spare = size - padding_.Total() - block;
    return Vec2{padding_.left, padding_.top} + spare * Vec2{alignment_.x, 1 - alignment_.y};
}

RowLayout::RowLayout() : Layout({0, Middle.y}) {}

Vec2 RowLayout::PreferredSize(std::optional<float> width) const {
    const Members members = MembersOf(Owner());
    const Lengths widths = RowWidths(members, Inside(width, Padding()), Gap().x);
    float height = 0;
    for (std::size_t index = 0; index < members.size(); ++index) {
        height = std::max(height, LayoutPass::WantedHeight(*members[index], widths[index]));
    }
    return Vec2{Extent(widths, Gap().x), height} + Padding().Total();
}

void RowLayout::Arrange(Vec2 size) const {
    const Members members = MembersOf(Owner());
    const Vec2 room = size - Padding().Total();
    const Lengths widths = RowWidths(members, room.x, Gap().x);
    // Only x is used here, so the block's height can be zero. Each member finds its own y below.
    float x = Corner(size, {Extent(widths, Gap().x), 0}).x;
    for (std::size_t index = 0; index < members.size(); ++index) {
        NodeData& member = *members[index];
        const float height = FillsAcross(member, Axis::Y) ? std::min(room.y, member.placement.maxSize.y)
                                                          : LayoutPass::WantedHeight(member, widths[index]);
        LayoutPass::Place(member, {x, Corner(size, {0, height}).y, widths[index], height});
        x += widths[index] + Gap().x;
    }
}

ColumnLayout::ColumnLayout() : Layout({Middle.x, 1}) {}

Vec2 ColumnLayout::PreferredSize(std::optional<float> width) const {
    const Members members = MembersOf(Owner());
    const std::optional<float> room = Inside(width, Padding());
    float widest = 0;
    for (NodeData* member : members) {
        widest = std::max(widest, WidthInColumn(*member, room));
    }
    // Heights are the wanted ones, also for members that grow: there is no room to share until
    // Arrange knows the final height.
    return Vec2{widest, Extent(ColumnHeights(members, room), Gap().y)} + Padding().Total();
}

void ColumnLayout::Arrange(Vec2 size) const {
    const Members members = MembersOf(Owner());
    const Vec2 room = size - Padding().Total();
    Lengths heights = ColumnHeights(members, room.x);
    ShareOut(members, Axis::Y, room.y, Gap().y, heights);
    float y = Corner(size, {0, Extent(heights, Gap().y)}).y;
    for (std::size_t index = 0; index < members.size(); ++index) {
        // Must match the width used in ColumnHeights, or the heights would belong to differently
        // wrapped texts.
        const float width = WidthInColumn(*members[index], room.x);
        LayoutPass::Place(*members[index], {Corner(size, {width, 0}).x, y, width, heights[index]});
        y += heights[index] + Gap().y;
    }
}

GridLayout::GridLayout() : Layout({0, 1}) {}

void GridLayout::Configure(Attributes& attributes) {
    Layout::Configure(attributes);
    attributes.Read("cell", cell_);
    attributes.Read("columns", columns_);
    // Either one is enough, as ShapeFor derives the other from the width.
    if (cell_.x <= 0 && columns_ <= 0) {
        throw std::runtime_error("a grid needs a cell width or a number of columns");
    }
}

GridLayout::Shape GridLayout::ShapeFor(std::optional<float> width, int count) const {
    const std::optional<float> room = Inside(width, Padding());
    Shape shape{.columns = columns_, .cell = cell_, .block = {}};
    if (shape.columns <= 0) {
        // At least 1, so that a cell and gap of zero do not divide by zero.
        const float pitch = std::max(cell_.x + Gap().x, 1.0F);
        // The last column has no gap after it, so one gap is added to the room: 320 with cells of
        // 100 and a gap of 10 gives 330 / 110, three columns. Without a width all members go in
        // one row.
        shape.columns = std::max(room ? static_cast<int>((*room + Gap().x + FitTolerance) / pitch) : count, 1);
    }
    const auto columns = static_cast<float>(shape.columns);
    if (shape.cell.x <= 0) {
        // The reverse: three columns in a room of 320 with a gap of 10 get cells of 330 / 3 - 10,
        // which is 100.
        shape.cell.x = std::max(((room.value_or(0) + Gap().x) / columns) - Gap().x, 0.0F);
    }
    // A cell without a height is square, so this has to follow the width.
    if (shape.cell.y <= 0) {
        shape.cell.y = shape.cell.x;
    }
    // Rounds up, so 7 members in 3 columns need 3 rows. With no members the block stays empty, as
    // taking off the gap would make it negative.
    if (const int rows = (count + shape.columns - 1) / shape.columns; rows > 0) {
        shape.block = (shape.cell + Gap()) * Vec2{columns, static_cast<float>(rows)} - Gap();
    }
    return shape;
}

Vec2 GridLayout::PreferredSize(std::optional<float> width) const {
    return ShapeFor(width, static_cast<int>(MembersOf(Owner()).size())).block + Padding().Total();
}

void GridLayout::Arrange(Vec2 size) const {
    const Members members = MembersOf(Owner());
    const Shape shape = ShapeFor(size.x, static_cast<int>(members.size()));
    const Vec2 corner = Corner(size, shape.block);
    // Fills row by row: in 3 columns, index 4 lands in row 1, column 1.
    for (int index = 0; NodeData * member : members) {
        const int row = index / shape.columns;
        const int column = index % shape.columns;
        const Vec2 place = corner + (shape.cell + Gap()) * Vec2{static_cast<float>(column), static_cast<float>(row)};
        LayoutPass::Place(*member, Rect::FromCorners(place, place + shape.cell));
        ++index;
    }
}

}  // namespace quorvane
