#pragma once

#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/window/input_event.hpp"

struct SDL_Window;

namespace quorvane {

class Sprite;

/// The desktop window: resizable, with F11 for full screen. At most one exists.
class Window {
public:
    /// Throws `std::runtime_error` with one clear line when there is no display.
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    Window(Window&&) = delete;
    Window& operator=(Window&&) = delete;

    /// What has happened since the last call, in order. Never waits.
    std::vector<InputEvent> PollEvents();

    /// In pixels.
    [[nodiscard]] Vec2 Size() const;
    [[nodiscard]] bool IsMinimized() const { return minimized_; }
    void SetIcon(Sprite icon);
    static void AllowScreenSleep(bool allow);
    /// Shows an error in a dialog of its own, which needs no window, and waits until the user closes it. False where
    /// the desktop can show none.
    static bool ShowError(const std::string& title, const std::string& message);

    /// True once after the desktop has lost the window's picture.
    bool TakeRepaintRequest();
    [[nodiscard]] SDL_Window* Handle() const { return handle_; }

private:
    SDL_Window* handle_ = nullptr;
    bool minimized_ = false;
    bool repaint_ = true;
};

/// The desktop's clipboard, or one of the process's own when there is no window.
namespace Clipboard {
std::string Text();
void SetText(const std::string& text);
}  // namespace Clipboard

/// The input method. Without a window these do nothing.
namespace TextInput {
/// Starts text events; the candidate list opens beside `caret`, in pixels from the lower left corner.
void Start(const Rect& caret);
void Stop();
}  // namespace TextInput

}  // namespace quorvane
