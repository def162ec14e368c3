#pragma once

#include "engine/widgets/control.hpp"

namespace quorvane {

/// A switch that a click turns on and off. Its descendant "Checkmark" is shown while it is on.
class Toggle : public Control {
public:
    [[nodiscard]] bool IsOn() const { return on_; }
    /// Raises Change if that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void Configure(Attributes& attributes) override;
    bool OnPointer(const PointerEvent& event) override;

private:
    bool on_ = false;
};

}  // namespace quorvane
