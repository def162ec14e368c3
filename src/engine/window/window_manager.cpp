// The only file that speaks to X itself. Its headers stay here, for their macros clash with our names.

#include "engine/window/window_manager.hpp"

#include <optional>

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace quorvane {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

int failures = 0;

int CountFailure(Display* /*display*/, XErrorEvent* /*error*/) {
    ++failures;
    return 0;
}

/// The window that a property of `holder` names, or 0.
::Window WindowNamedBy(Display* display, ::Window holder, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    ::Window named = 0;
    if (XGetWindowProperty(display, holder, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
        named = *reinterpret_cast<::Window*>(data);  // NOLINT: Xlib hands 32-bit properties over as longs.
    }
    if (data != nullptr) {
        XFree(data);
    }
    return named;
}

/// A running manager names a window of its own on the root, which names itself back; one that has ended leaves a
/// name that leads nowhere.
bool HasManager(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) {
        return false;
    }
    XSync(display, False);
    failures = 0;
    XErrorHandler const previous = XSetErrorHandler(CountFailure);
    const ::Window manager = WindowNamedBy(display, DefaultRootWindow(display), check);
    const bool answers = manager != 0 && WindowNamedBy(display, manager, check) == manager;
    XSync(display, False);
    XSetErrorHandler(previous);
    return answers && failures == 0;
}

struct XWindow {
    Display* display;
    ::Window window;
};

/// Where the library draws through X, its connection and the window.
std::optional<XWindow> XWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return XWindow{info.info.x11.display, info.info.x11.window};
}

/// A manager that frames a window puts the sizes of its frame in a property of the window.
bool HasFrameExtents(Display* display, ::Window window) {
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
    if (extents == 0) {
        return false;
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                                          &left, &data) == Success &&
                       type == XA_CARDINAL && format == 32 && count == 4;
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

#endif

}  // namespace

bool DesktopManagesWindows(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const std::optional<XWindow> x = XWindowOf(window);
    return !x || HasManager(x->display);
#else
    return true;
#endif
}

bool FrameIsKnown(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    const std::optional<XWindow> x = XWindowOf(window);
    return !x || HasFrameExtents(x->display, x->window);
#else
    return true;
#endif
}

}  // namespace quorvane
