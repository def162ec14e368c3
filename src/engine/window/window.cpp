/*
 * Opens the one SDL window, turns SDL's events into the engine's own, and serves the clipboard and
 * the input method. PollEvents drains SDL's queue: Translate maps each raw event to an InputEvent
 * or to nothing, while repaint requests, F11 and the minimized state are dealt with on the way.
 * The free functions reach the window through OpenWindow(), which is set at the end of the
 * constructor and cleared first in the destructor. SDL counts pixels from the top left and the
 * engine from the lower left, so pointer positions and the caret are flipped here.
 */
#include "engine/window/window.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/graphics/bitmap.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/owned.hpp"
#include "engine/window/window_manager.hpp"

namespace quorvane {
namespace {

using Type = InputEvent::Type;

constexpr int MinWidth = 640;
constexpr int MinHeight = 360;
constexpr int IconSize = 128;
/// The first window leaves a tenth of the work area free, for the desktop's own bars and borders.
constexpr float Comfortable = 0.9F;
constexpr int UsualWidth = 1280;
constexpr int UsualHeight = 720;
constexpr int AspectWidth = 16;
constexpr int AspectHeight = 9;

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    // The binding counts only while Ctrl is held. A binding without this flag matches with or
    // without Ctrl.
    bool control = false;
};

constexpr auto KeyBindings = std::to_array<KeyBinding>({
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_a, Key::SelectAll, true},
    {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},
    {SDLK_v, Key::Paste, true},
});

// Null while no window is open; the clipboard and text input functions test this to choose their
// windowless behaviour.
SDL_Window*& OpenWindow() {
    static SDL_Window* window = nullptr;
    return window;
}

std::string& OwnClipboard() {
    static std::string text;
    return text;
}

int WindowHeight() {
    int height = 0;
    SDL_GetWindowSize(OpenWindow(), nullptr, &height);
    return height;
}

InputEvent EventOf(Type type, std::string text = {}) {
    InputEvent event;
    event.type = type;
    event.text = std::move(text);
    return event;
}

InputEvent PointerEvent(Type type, int x, int y) {
    InputEvent event = EventOf(type);
    // The half pixel aims at the pixel's centre, and y is turned to count upwards. In a window 720
    // high, the top row y = 0 becomes 719.5 and the bottom row y = 719 becomes 0.5.
    event.position = {static_cast<float>(x) + 0.5F, static_cast<float>(WindowHeight() - y) - 0.5F};
    event.shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
    return event;
}

/// On a Cyrillic or Greek layout, the shortcuts stay where a Latin keyboard has them.
SDL_Keycode LatinCode(const SDL_Keysym& key) {
    // Symbols above SDLK_DELETE (127) lie outside ASCII. A Cyrillic letter on the key two
    // scancodes after A thus becomes SDLK_c, while a Latin layout such as AZERTY keeps the letters
    // it prints.
    const bool letter = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    return letter && key.sym > SDLK_DELETE ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym;
}

std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& pressed) {
    const bool control = (pressed.keysym.mod & KMOD_CTRL) != 0;
    const auto* binding = std::ranges::find(KeyBindings, LatinCode(pressed.keysym), &KeyBinding::code);
    // A plain "a" finds the SelectAll binding but lacks Ctrl, so it yields no key event; typed
    // letters reach the engine as Text.
    if (binding == KeyBindings.end() || (binding->control && !control)) {
        return std::nullopt;
    }
    InputEvent event = EventOf(Type::KeyDown);
    event.key = binding->key;
    event.shift = (pressed.keysym.mod & KMOD_SHIFT) != 0;
    event.repeat = pressed.repeat != 0;
    return event;
}

std::optional<InputEvent> WindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return EventOf(Type::Minimized);
        case SDL_WINDOWEVENT_RESTORED:
        // A minimized window may come back maximized, so both count as restored. PollEvents drops
        // the event when the window was not minimized.
        case SDL_WINDOWEVENT_MAXIMIZED:
            return EventOf(Type::Restored);
        case SDL_WINDOWEVENT_LEAVE:
            return EventOf(Type::PointerLeave);
        default:
            return std::nullopt;
    }
}

std::optional<InputEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return PointerEvent(Type::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left button acts as the pointer; the others yield no event.
            if (event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            return PointerEvent(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp, event.button.x,
                                event.button.y);
        case SDL_MOUSEWHEEL: {
            InputEvent wheel = PointerEvent(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
            wheel.wheel = {event.wheel.preciseX, event.wheel.preciseY};
            return wheel;
        }
        case SDL_KEYDOWN:
            return KeyEvent(event.key);
        case SDL_TEXTINPUT:
            return EventOf(Type::Text, std::data(event.text.text));
        case SDL_TEXTEDITING:
            return EventOf(Type::Composition, std::data(event.edit.text));
        case SDL_TEXTEDITING_EXT:
            // SDL leaves this text for the receiver to free. EventOf copies it into a string
            // before the temporary owner releases it at the end of the statement.
            return EventOf(Type::Composition, Owned<char, SDL_free>(event.editExt.text).get());
        case SDL_WINDOWEVENT:
            return WindowEvent(event.window);
        case SDL_QUIT:
            return EventOf(Type::Close);
        default:
            return std::nullopt;
    }
}

// The middle must lie inside and the size must fit, but an edge may hang out. On an area 1920 wide
// starting at 0, a window 1280 wide is held at x = 1200 (middle 1840) but not at x = 1300 (middle
// 1940).
bool Holds(const PixelPlace& area, const PixelPlace& place) {
    const int middleX = place.x + (place.width / 2);
    const int middleY = place.y + (place.height / 2);
    return middleX >= area.x && middleX < area.x + area.width && middleY >= area.y && middleY < area.y + area.height &&
           place.width <= area.width && place.height <= area.height;
}

/// The largest 16:9 of whole steps within that size.
std::pair<int, int> WidestWithin(float width, float height) {
    // Whole steps keep the ratio exact, and the tighter side decides. For 1728 by 940.5 the sides
    // allow 108 and 104.5 steps, so 104 are taken: 1664x936. At least one step remains, so the
    // size is never zero.
    const int steps = std::max(1, static_cast<int>(std::min(width / AspectWidth, height / AspectHeight)));
    return {steps * AspectWidth, steps * AspectHeight};
}

std::vector<PixelPlace> WorkAreas() {
    std::vector<PixelPlace> areas;
    // Displays that fail to report bounds, or report empty ones, are left out. The list may
    // therefore be empty, which OpeningPlace handles with a fixed size.
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            areas.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
        }
    }
    return areas;
}

/// Without a display the library falls back to drivers that show nothing.
bool HasDisplay() {
    // Needs the video subsystem running, since SDL names no driver before that. A driver set
    // through the environment is accepted whatever it is, even one that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") != nullptr || (driver != "offscreen" && driver != "dummy");
}

/// A desktop that frames windows puts the frame where a new window asks to be, and so its picture lower by the title
/// bar. Once the desktop has said how wide the frame is, the picture is moved to where it was asked to be.
void PutPictureAt(SDL_Window* window, const PixelPlace& place) {
    constexpr Uint64 PatienceMilliseconds = 500;
    constexpr Uint32 PauseMilliseconds = 5;
    if (!DesktopManagesWindows(window)) {
        return;
    }
    // The wait is bounded because a desktop may never report a frame. After half a second the
    // window simply stays where the desktop put it.
    const Uint64 deadline = SDL_GetTicks64() + PatienceMilliseconds;
    while (!FrameIsKnown(window)) {
        if (SDL_GetTicks64() > deadline) {
            return;
        }
        SDL_Delay(PauseMilliseconds);
    }
    // The library learns the frame's size from an event.
    SDL_PumpEvents();
    SDL_SetWindowPosition(window, place.x, place.y);
}

}  // namespace

PixelPlace OpeningPlace(std::span<const PixelPlace> workAreas, std::optional<PixelPlace> remembered) {
    // A remembered place below the minimum size is refused as well, not only one that has left the
    // work areas.
    if (remembered && remembered->width >= MinWidth && remembered->height >= MinHeight &&
        std::ranges::any_of(workAreas, [&](const PixelPlace& area) { return Holds(area, *remembered); })) {
        return *remembered;
    }
    if (workAreas.empty()) {
        return {0, 0, UsualWidth, UsualHeight};
    }
    const PixelPlace& area = workAreas.front();
    const auto fw = static_cast<float>(area.width);
    const auto fh = static_cast<float>(area.height);
    auto [width, height] = WidestWithin(fw * Comfortable, fh * Comfortable);
    // Either side falling short triggers the fallback. A 1366x728 area gives 1152x648 at nine
    // tenths, so the usual 1280x720 is used, as it still fits. A 1024x768 area cannot hold that
    // and gets the full-width 1024x576.
    if (width < UsualWidth || height < UsualHeight) {
        std::tie(width, height) = area.width >= UsualWidth && area.height >= UsualHeight
                                      ? std::pair{UsualWidth, UsualHeight}
                                      : WidestWithin(fw, fh);
    }
    return {area.x + ((area.width - width) / 2), area.y + ((area.height - height) / 2), width, height};
}

Window::Window(const std::string& title, std::optional<PixelPlace> remembered) {
    // Our own painter's frames go straight to the display, not through an emulated graphics card.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Lets long compositions arrive whole as SDL_TEXTEDITING_EXT, which Translate handles beside
    // the ordinary event.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The click that brings the window to the front also counts as a click inside it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // HasDisplay comes second because it needs a successful start. The destructor does not run
    // when a constructor throws, so each failure path here shuts the subsystem down itself.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: there is no display");
    }
    const PixelPlace place = OpeningPlace(WorkAreas(), remembered);
    handle_ = SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height, SDL_WINDOW_RESIZABLE);
    if (handle_ == nullptr) {
        // Copied before the shutdown, since SDL_GetError returns a pointer into SDL's own storage.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
    }
    SDL_SetWindowMinimumSize(handle_, MinWidth, MinHeight);
    PutPictureAt(handle_, place);
    // SDL may switch text input on by itself when video starts; text events should wait for
    // TextInput::Start.
    SDL_StopTextInput();
    // Set last, so a constructor that throws leaves the clipboard and text input in their
    // windowless state.
    OpenWindow() = handle_;
}

Window::~Window() {
    OpenWindow() = nullptr;
    SDL_DestroyWindow(handle_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::vector<InputEvent> Window::PollEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event raw; SDL_PollEvent(&raw) != 0;) {
        // Exposure and size changes only raise the repaint flag; Translate turns neither into an
        // event. The flag is never lowered here, so it lasts until TakeRepaintRequest.
        if (raw.type == SDL_WINDOWEVENT) {
            repaint_ = repaint_ || raw.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       raw.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
        } else if (raw.type == SDL_KEYDOWN && raw.key.keysym.sym == SDLK_F11 && raw.key.repeat == 0) {
            // Key repeats are ignored, or holding F11 would flip the mode again and again.
            ToggleFullscreen();
        }
        std::optional<InputEvent> event = Translate(raw);
        if (!event) {
            continue;
        }
        if (event->type == Type::Minimized || event->type == Type::Restored) {
            const bool minimized = event->type == Type::Minimized;
            // The exchange stores the new state and yields the old one, so only real changes are
            // passed on. Maximizing a visible window, for example, arrives as Restored while
            // `minimized_` is already false and is dropped.
            if (std::exchange(minimized_, minimized) == minimized) {
                continue;
            }
        }
        events.push_back(std::move(*event));
    }
    return events;
}

void Window::ToggleFullscreen() {
    // A value in `windowed_` is itself the full screen flag, so taking it out both ends the mode
    // and yields the place to return to. `desktopFullscreen_` remembers which way was used to
    // enter, and leaving must undo that same way.
    if (windowed_) {
        const PixelPlace before = *std::exchange(windowed_, std::nullopt);
        if (std::exchange(desktopFullscreen_, false)) {
            SDL_SetWindowFullscreen(handle_, 0);
        } else {
            SDL_SetWindowBordered(handle_, SDL_TRUE);
        }
        MoveTo(before);
        repaint_ = true;
        return;
    }
    // Taken before anything moves, since afterwards Place() would report the full screen.
    windowed_ = Place();
    // Asking a bare X server to fill the screen changes only what the library believes the size to be, and the
    // picture would then be drawn for a screen into a window.
    desktopFullscreen_ = DesktopManagesWindows(handle_);
    if (desktopFullscreen_) {
        SDL_SetWindowFullscreen(handle_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_Rect screen;
        // SDL returns a negative index on failure, and the first display is used then. If its
        // bounds are unknown too, clearing `windowed_` keeps IsFullscreen() false for a window
        // that was never changed.
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(handle_)), &screen) != 0) {
            windowed_.reset();
            return;
        }
        SDL_SetWindowBordered(handle_, SDL_FALSE);
        MoveTo({screen.x, screen.y, screen.w, screen.h});
        SDL_RaiseWindow(handle_);
    }
    repaint_ = true;
}

PixelPlace Window::Place() const {
    PixelPlace place;
    SDL_GetWindowPosition(handle_, &place.x, &place.y);
    SDL_GetWindowSize(handle_, &place.width, &place.height);
    return place;
}

void Window::MoveTo(const PixelPlace& place) {
    SDL_SetWindowSize(handle_, place.width, place.height);
    SDL_SetWindowPosition(handle_, place.x, place.y);
}

Vec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// An empty sprite leaves the present icon alone.
void Window::SetIcon(Sprite icon) {
    if (!icon) {
        return;
    }
    Bitmap bitmap(IconSize, IconSize);
    icon.Rasterize(bitmap);
    // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
    // Declaring the bitmap first ensures that, and SDL keeps its own copy of the icon.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), IconSize, IconSize, 32,
                                           static_cast<int>(bitmap.Row(0).size_bytes()), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(handle_, surface.get());
}

bool Window::ShowError(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

void Window::AllowScreenSleep(bool allow) {
    if (allow) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

// Reading clears the request. The flag starts out true, so the first call asks for a picture even
// without any event.
bool Window::TakeRepaintRequest() {
    return std::exchange(repaint_, false);
}

std::string Clipboard::Text() {
    // SDL hands over an allocated string, which the temporary owner frees once the result has been
    // copied.
    return OpenWindow() != nullptr ? Owned<char, SDL_free>(SDL_GetClipboardText()).get() : OwnClipboard();
}

void Clipboard::SetText(const std::string& text) {
    if (OpenWindow() != nullptr) {
        SDL_SetClipboardText(text.c_str());
    } else {
        OwnClipboard() = text;
    }
}

// May be called again while input is active: it then only moves the rectangle.
void TextInput::Start(const Rect& caret) {
    if (OpenWindow() == nullptr) {
        return;
    }
    if (SDL_IsTextInputActive() == SDL_FALSE) {
        SDL_StartTextInput();
    }
    // SDL wants the caret's top edge measured downwards. In a window 720 high, a caret at y = 100
    // with height 20 has its top at 120, which gives 600.
    const SDL_Rect place{static_cast<int>(caret.x), WindowHeight() - static_cast<int>(caret.Max().y),
                         static_cast<int>(caret.width), static_cast<int>(caret.height)};
    SDL_SetTextInputRect(&place);
}

void TextInput::Stop() {
    if (OpenWindow() != nullptr) {
        SDL_StopTextInput();
    }
}

}  // namespace quorvane
