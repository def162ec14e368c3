#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

// The small components that code switches on. Those that only scene files name are in components.cpp.

namespace quorvane {

/// Fades its image or text out and in for as long as it is shown.
class RepeatFading : public Component {
public:
    /// Starts the pulse on the object, or starts it afresh.
    static void Set(Node object);
    /// Ends it and leaves the object fully visible.
    static void Stop(Node object);

    void OnShow() override;
    void OnHide() override { sequence_.Kill(); }

private:
    Tween sequence_;
};

using RepeatFadingImage = RepeatFading;
using RepeatFadingText = RepeatFading;

/// While enabled, pulses its object's colour halfway from `color1` to `color2` once a second.
class RepeatColorEmphasis : public Component {
public:
    void Configure(Attributes& attributes) override;
    void Update() override;

    Color color1;
    Color color2 = Colors::Yellow;
};

namespace EmphasisObjectUse {

/// Puts a glowing frame round a control and returns it, for the caller to destroy.
Node Use(Node target, bool moreBigger = false);

}  // namespace EmphasisObjectUse
}  // namespace quorvane
