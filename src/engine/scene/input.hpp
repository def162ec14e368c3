#pragma once

#include "engine/scene/node.hpp"
#include "engine/window/input_event.hpp"

namespace quorvane {

/// The pointer and the keyboard, as the scene sees them.
namespace Input {

/// Real seconds that a press must last to be a long press.
inline constexpr float LongPressSeconds = 0.5F;

/// True during the frame in which the back key, Escape, was pressed.
bool BackPressed();
/// Whether that key went down in this frame, wherever the keyboard's focus is.
bool KeyPressed(Key key);
/// Pixels from the lower left corner of the window.
Vec2 PointerPosition();
/// The frontmost object that stops the pointer there; empty when there is none.
Node HitTest(Vec2 screen);

/// The object whose components hear the keyboard. A press elsewhere, or being hidden, takes the focus away.
Node Focus();
void SetFocus(Node node);

// For the frame loop.
void BeginFrame();
void Dispatch(const InputEvent& event);
/// Hover, long presses and lost focus: what changes without an event.
void Update();

}  // namespace Input

}  // namespace quorvane
