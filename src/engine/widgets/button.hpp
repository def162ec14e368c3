#pragma once

#include "engine/widgets/control.hpp"

namespace quorvane {

/// Raises its object's Click event when it is pressed and released without being dragged away.
class Button : public Control {
public:
    bool OnPointer(const PointerEvent& event) override;
};

}  // namespace quorvane
