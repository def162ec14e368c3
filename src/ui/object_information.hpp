#pragma once

#include "engine/scene/component.hpp"

namespace quorvane {

/// Remembers where its object rests: as the scene file has it, or as it was when code added this.
class ObjectInformation : public Component {
public:
    /// Takes the object's present place and scale as its rest.
    void Record();
    /// Puts the object back, at once or over a time.
    void GoBack(float seconds = 0);

    void Configure(Attributes& /*attributes*/) override { Record(); }
    void Awake() override { RecordOnce(); }

    /// The anchored position, which stays right when the window is resized.
    Vec2 beforePosition;
    Vec2 beforeScale{1, 1};

private:
    void RecordOnce();

    bool recorded_ = false;
};

}  // namespace quorvane
