#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry.hpp"

namespace quorvane {

/// The keys that mean something to the engine. The editing shortcuts arrive as keys of their own.
enum class Key : std::uint8_t {
    None,
    Escape,
    Enter,
    Tab,
    Space,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
};

/// One thing that the player or the desktop did.
struct InputEvent {
    enum class Type : std::uint8_t {
        PointerMove,
        PointerDown,
        PointerUp,
        PointerLeave,
        Wheel,
        KeyDown,
        Text,         ///< `text` was typed or confirmed.
        Composition,  ///< `text` is what the input method is composing now; empty when it has stopped.
        Minimized,
        Restored,
        Close,
    };

    Type type = Type::PointerMove;
    /// Pointer and wheel events: output pixels from the lower left corner.
    Vec2 position;
    /// Notches; positive is up and right.
    Vec2 wheel;
    Key key = Key::None;
    bool shift = false;
    /// The key is being held down.
    bool repeat = false;
    std::string text;
};

}  // namespace quorvane
