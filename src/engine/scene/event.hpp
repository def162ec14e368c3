#pragma once

#include <cstdint>
#include <functional>

#include "engine/geometry.hpp"

namespace quorvane {

struct Event;

/// What a handler can be bound to. Scene files spell them "click", "long-press", "begin-drag" and so on.
enum class EventKind : std::uint8_t {
    Click,
    Press,
    Release,
    LongPress,
    BeginDrag,
    Drag,
    EndDrag,
    Change,  ///< A toggle, slider, input field or scroll view has a new value.
    Submit,  ///< Enter was pressed in an input field.
    EndEdit,
    Show,
    Hide,
};

using EventHandler = std::function<void(const Event&)>;

/// How an object meets the pointer.
enum class PointerMode : std::uint8_t {
    Auto,   ///< Pictures and controls stop the pointer; texts and empty objects let it through.
    Block,  ///< It stops the pointer even where it draws nothing.
    Pass,   ///< The pointer goes through it and through everything below it.
};

enum class PointerAction : std::uint8_t {
    Enter,
    Exit,
    Press,
    Release,
    Click,
    LongPress,
    BeginDrag,
    Drag,
    EndDrag,
    Wheel,
};

/// What the pointer did, as a component sees it.
struct PointerEvent {
    PointerAction action = PointerAction::Press;
    /// Pixels from the lower left corner of the window.
    Vec2 screen;
    /// In the space of the component's object.
    Vec2 local;
    /// Drags: the move since the last event, in that space. Wheel: notches, positive up and right.
    Vec2 delta;
};

}  // namespace quorvane
