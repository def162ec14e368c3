#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/window/input_event.hpp"

struct SDL_Window;

namespace quorvane {

class Sprite;

/// A rectangle of the desktop in pixels, from its top left corner.
struct PixelPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelPlace&, const PixelPlace&) = default;
};

/// Where a window opens: the remembered place while it still lies on one of the work areas, else the largest 16:9
/// that fits comfortably in the first work area, and 1280x720 at least where that fits, centred on it.
PixelPlace OpeningPlace(std::span<const PixelPlace> workAreas, std::optional<PixelPlace> remembered);

/// The desktop window: resizable, with F11 for full screen and back. At most one exists.
class Window {
public:
    /// Opens at `OpeningPlace`. Throws `std::runtime_error` with one clear line when there is no display.
    explicit Window(const std::string& title, std::optional<PixelPlace> remembered = {});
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
    [[nodiscard]] bool IsFullscreen() const { return windowed_.has_value(); }
    /// Fills the screen that the window is on, or gives the window back its place.
    void ToggleFullscreen();
    /// Where it is, or was before it filled the screen.
    [[nodiscard]] PixelPlace WindowedPlace() const { return windowed_.value_or(Place()); }
    void SetIcon(Sprite icon);
    static void AllowScreenSleep(bool allow);
    /// Shows an error in a dialog of its own, which needs no window, and waits until the user closes it. False where
    /// the desktop can show none.
    static bool ShowError(const std::string& title, const std::string& message);

    /// True once after the desktop has lost the window's picture.
    bool TakeRepaintRequest();
    [[nodiscard]] SDL_Window* Handle() const { return handle_; }

private:
    [[nodiscard]] PixelPlace Place() const;
    void MoveTo(const PixelPlace& place);

    SDL_Window* handle_ = nullptr;
    /// While the window fills the screen, where it stood before.
    std::optional<PixelPlace> windowed_;
    /// Whether the desktop filled the screen, rather than the window being moved and sized to it.
    bool desktopFullscreen_ = false;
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
