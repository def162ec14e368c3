#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.hpp"
#include "items/inventory_filter.hpp"

namespace quorvane {

/// Makes a <scroll> a grid of any length that holds just enough rows to cover its view. A row that leaves the view is
/// moved to the other end and refilled. The content's first child is the template of a row, and a line holds as many
/// of its cells as the view is wide enough for.
class CustomOptimizedScrollEquipment : public Component {
public:
    /// Draws the piece at an inventory position into a cell.
    using FillCell = std::function<void(Node cell, int position)>;

    /// Shows another list, leaving the view where it is.
    void SetList(RenderList list, FillCell fill);
    [[nodiscard]] const RenderList& List() const { return renderListData_; }
    /// Fills the cells anew.
    void Render();
    void ResetScroll() const;

    /// Brings the rows to where the view is.
    void Recycle();
    void LateUpdate() override { Recycle(); }

private:
    struct Row {
        Node node;
        /// The line of the grid that it shows; negative for none.
        int line = -1;
    };

    [[nodiscard]] Node Content() const;
    [[nodiscard]] float Pitch() const;
    [[nodiscard]] int LineCount() const;
    [[nodiscard]] int ColumnsThatFit() const;
    /// Starts the rows afresh when the view has been made wider or narrower.
    void FitColumns();
    void SizeContent() const;
    void Fill(Row& row, int line) const;

    RenderList renderListData_;
    FillCell fill_;
    std::vector<Row> rows_;
    int columns_ = 1;
};

}  // namespace quorvane
