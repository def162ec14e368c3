/*
 * Shows a long list through a few reused rows in a scroll view. `SetList` stores the list and its
 * fill callback, sizes the content for the whole list and redraws; after that `LateUpdate` calls
 * `Recycle` to make the rows follow the view. `Recycle` settles the column count first, because
 * the line count and the entries of a row depend on it.
 */
#include "items/inventory_grid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/registry.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "ui/copies.hpp"

namespace quorvane {
namespace {

constexpr float Spacing = 25;
constexpr float Padding = 27;
/// From the view's left edge to the first cell, as the row template is placed.
constexpr float Inset = 12;

const ComponentType<CustomOptimizedScrollEquipment> GridType{"CustomOptimizedScrollEquipment"};
const Handlers GridHandlers{{"InventoryGrid.Recycle", &CustomOptimizedScrollEquipment::Recycle}};

}  // namespace

void CustomOptimizedScrollEquipment::SetList(RenderList list, FillCell fill) {
    renderListData_ = std::move(list);
    fill_ = std::move(fill);
    SizeContent();
    Render();
}

void CustomOptimizedScrollEquipment::SizeContent() const {
    const auto lines = (std::ssize(renderListData_) / columns_) + 1;
    Content().SetHeight((Pitch() * static_cast<float>(lines)) + Padding);
}

void CustomOptimizedScrollEquipment::Render() {
    // No line of the grid is -1, so `Recycle` refills even a row that would show the same line
    // again. Hiding clears rows that a shorter list leaves unused.
    for (Row& row : rows_) {
        row.line = -1;
        row.node.Hide();
    }
    Recycle();
}

void CustomOptimizedScrollEquipment::ResetScroll() const {
    Owner().Get<ScrollView>().SetPosition(ScrollView::Top);
}

void CustomOptimizedScrollEquipment::Recycle() {
    // A hidden view has no size yet.
    if (!Owner().IsVisible()) {
        return;
    }
    FitColumns();
    Content().LayOutNow();
    const int lineCount = LineCount();
    // The extra line is for a view that cuts through rows: 500 high at a pitch of 125 can touch 5
    // lines.
    const int linesInView = static_cast<int>(std::ceil(Content().Parent().Size().y / Pitch())) + 1;
    while (std::ssize(rows_) < std::min(lineCount, linesInView)) {
        rows_.push_back({.node = AddRow(Content()).Hide()});
    }

    const int kept = std::min(static_cast<int>(rows_.size()), lineCount);
    const int first = std::clamp(static_cast<int>(Content().Position().y / Pitch()), 0, lineCount - kept);
    for (int line = first; line < first + kept; ++line) {
        if (Row& row = rows_[static_cast<std::size_t>(line % kept)]; row.line != line) {
            Fill(row, line);
        }
    }
}

Node CustomOptimizedScrollEquipment::Content() const {
    return Owner().Get<ScrollView>().Content();
}

float CustomOptimizedScrollEquipment::Pitch() const {
    return Content().ChildAt(0).Size().y + Spacing;
}

int CustomOptimizedScrollEquipment::LineCount() const {
    return (static_cast<int>(renderListData_.size()) + columns_ - 1) / columns_;
}

int CustomOptimizedScrollEquipment::ColumnsThatFit() const {
    const float cell = Content().ChildAt(0).ChildAt(0).Size().x;
    const float room = Content().Parent().Size().x - Inset;
    // The last cell needs no spacing after it, so one is added to the room: cells of 100 in a room
    // of 600 give 625 / 125 = 5.
    return std::max(1, static_cast<int>((room + Spacing) / (cell + Spacing)));
}

void CustomOptimizedScrollEquipment::FitColumns() {
    const int columns = ColumnsThatFit();
    if (columns == columns_) {
        return;
    }
    columns_ = columns;
    const Node pattern = Content().ChildAt(0);
    // The template gains cells but never loses them; `Fill` hides the surplus. Rows made from the
    // old template are destroyed, and `Recycle` adds new ones.
    while (pattern.ChildCount() < columns_) {
        pattern.ChildAt(0).Clone(pattern);
    }
    for (const Row& row : rows_) {
        row.node.Destroy();
    }
    rows_.clear();
    SizeContent();
}

void CustomOptimizedScrollEquipment::Fill(Row& row, int line) const {
    row.line = line;
    row.node.Show().SetPosition(Content().ChildAt(0).Position() - Vec2{0, Pitch() * static_cast<float>(line)});
    auto entry = static_cast<std::size_t>(line) * static_cast<std::size_t>(columns_);
    const std::vector<Node> cells = row.node.Children();
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const bool filled = column < static_cast<std::size_t>(columns_) && entry < renderListData_.size();
        if (cells[column].SetShown(filled).IsShown()) {
            fill_(cells[column], renderListData_[entry++]);
        }
    }
}

}  // namespace quorvane
