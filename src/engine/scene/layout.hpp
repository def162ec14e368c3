#pragma once

#include "engine/scene/component.hpp"

namespace quorvane {

/// Places the shown children of its object. `SetEnabled(false)` leaves them where they are, for the game to move.
class Layout : public Component {
public:
    [[nodiscard]] Vec2 Gap() const { return gap_; }
    /// Between columns and between rows; may be negative.
    void SetGap(Vec2 gap);
    [[nodiscard]] Insets Padding() const { return padding_; }

    void Configure(Attributes& attributes) override;
    void OnShow() override;
    virtual void Arrange(Vec2 size) const = 0;

protected:
    explicit Layout(Vec2 alignment) : alignment_(alignment) {}

    /// The upper left corner of a block aligned inside the padding, counted rightward and downward.
    [[nodiscard]] Vec2 Corner(Vec2 size, Vec2 block) const;

private:
    Vec2 gap_;
    Insets padding_;
    /// Where the children gather when there is room to spare: (0, 0) is the lower left and (1, 1) the upper right.
    Vec2 alignment_;
};

/// Children side by side, from the left.
class RowLayout : public Layout {
public:
    RowLayout();

    [[nodiscard]] Vec2 PreferredSize(std::optional<float> width) const override;
    void Arrange(Vec2 size) const override;
};

/// Children one below the other, from the top.
class ColumnLayout : public Layout {
public:
    ColumnLayout();

    [[nodiscard]] Vec2 PreferredSize(std::optional<float> width) const override;
    void Arrange(Vec2 size) const override;
};

/// Children in equal cells, row after row.
class GridLayout : public Layout {
public:
    GridLayout();

    void Configure(Attributes& attributes) override;
    [[nodiscard]] Vec2 PreferredSize(std::optional<float> width) const override;
    void Arrange(Vec2 size) const override;

private:
    struct Shape {
        int columns = 1;
        Vec2 cell;
        Vec2 block;
    };

    [[nodiscard]] Shape ShapeFor(std::optional<float> width, int count) const;

    Vec2 cell_;
    int columns_ = 0;
};

}  // namespace quorvane
