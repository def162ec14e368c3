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

const ComponentType<CustomOptimizedScrollEquipment> GridType{"CustomOptimizedScrollEquipment"};
const Handlers GridHandlers{{"InventoryGrid.Recycle", &CustomOptimizedScrollEquipment::Recycle}};

}  // namespace

void CustomOptimizedScrollEquipment::SetList(RenderList list, FillCell fill) {
    renderListData_ = std::move(list);
    fill_ = std::move(fill);
    const auto lines = (std::ssize(renderListData_) / Columns) + 1;
    Content().SetHeight((Pitch() * static_cast<float>(lines)) + Padding);
    Render();
}

void CustomOptimizedScrollEquipment::Render() {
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
    Content().LayOutNow();
    const int lineCount = (static_cast<int>(renderListData_.size()) + Columns - 1) / Columns;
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

void CustomOptimizedScrollEquipment::Fill(Row& row, int line) const {
    row.line = line;
    row.node.Show().SetPosition(Content().ChildAt(0).Position() - Vec2{0, Pitch() * static_cast<float>(line)});
    auto entry = static_cast<std::size_t>(line) * Columns;
    for (const Node cell : row.node.Children()) {
        if (cell.SetShown(entry < renderListData_.size()).IsShown()) {
            fill_(cell, renderListData_[entry++]);
        }
    }
}

}  // namespace quorvane
