#pragma once

#include "engine/widgets/control.hpp"

namespace quorvane {

/// A value between two bounds, set by pressing or dragging along its "Track", which holds its "Fill" and "Handle".
class Slider : public Control {
public:
    [[nodiscard]] float Value() const { return value_; }
    /// Raises Change if that is a change.
    void SetValue(float value);
    void SetValueSilently(float value);
    [[nodiscard]] float Min() const { return min_; }
    [[nodiscard]] float Max() const { return max_; }
    void SetRange(float min, float max);

    void Configure(Attributes& attributes) override;
    bool OnPointer(const PointerEvent& event) override;

private:
    void FollowPointer(Vec2 screen);

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    /// Values are multiples of this above the minimum; 0 allows any.
    float step_ = 0;
};

}  // namespace quorvane
