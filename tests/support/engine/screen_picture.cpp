// X's headers come last, for their macros clash with our names.

#include "support/engine/screen_picture.hpp"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace quorvane {
namespace {

using DisplayHandle = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

/// The library's release of an image is a macro.
struct ImageReleaser {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

DisplayHandle OpenDisplay() {
    // A null name lets Xlib take the display from the DISPLAY environment variable. The handle
    // closes the connection on each way out, exceptions included.
    DisplayHandle display{XOpenDisplay(nullptr), &XCloseDisplay};
    if (!display) {
        throw std::runtime_error("cannot open the display");
    }
    return display;
}

/// The shown window of that title among the descendants of `parent`, in pixels of the display. A window manager puts
/// each top-level window into a frame of its own, so it may lie deeper than the root's children.
std::optional<PixelPlace> PlaceAmong(Display* display, ::Window parent, std::string_view title) {
    ::Window root = 0;
    ::Window grandparent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    // Also yields the root window, which the coordinates below are translated to. The list of
    // children is allocated by Xlib and must be released with XFree.
    if (XQueryTree(display, parent, &root, &grandparent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<PixelPlace> found;
    // Goes depth first and stops at the first match, so of several windows with the same title one
    // is returned.
    for (unsigned index = 0; index < count && !found; ++index) {
        XWindowAttributes attributes;
        // A window is viewable only if all its ancestors are mapped, so nothing shown can lie
        // below one that is not, and its whole branch can be skipped.
        if (XGetWindowAttributes(display, children[index], &attributes) == 0 || attributes.map_state != IsViewable) {
            continue;
        }
        char* name = nullptr;
        if (XFetchName(display, children[index], &name) != 0 && name != nullptr && title == name) {
            int x = 0;
            int y = 0;
            ::Window under = 0;
            // The position in the attributes is relative to the parent, which may be a window
            // manager's frame. Translating the window's own corner (0, 0) gives its place on the
            // display.
            XTranslateCoordinates(display, children[index], root, 0, 0, &x, &y, &under);
            found = PixelPlace{x, y, attributes.width, attributes.height};
        } else {
            // Titles that differ or are missing lead one level deeper; the name fetched for this
            // window is still freed afterwards.
            found = PlaceAmong(display, children[index], title);
        }
        if (name != nullptr) {
            XFree(name);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

}  // namespace

ScreenPicture ScreenPicture::Of(const PixelPlace& place) {
    const DisplayHandle display = OpenDisplay();
    // Reads from the root window, so the picture shows what is on the display at that place,
    // including anything that covers the window. The rectangle must lie within the root, or the X
    // server answers with an error. Declared after `display`, the image is released before the
    // connection closes.
    const std::unique_ptr<XImage, ImageReleaser> image{
        XGetImage(display.get(), DefaultRootWindow(display.get()), place.x, place.y, static_cast<unsigned>(place.width),
                  static_cast<unsigned>(place.height), AllPlanes, ZPixmap)};
    if (!image) {
        throw std::runtime_error("cannot read the display's picture");
    }
    ScreenPicture picture{place.width, place.height, {}};
    picture.pixels.reserve(static_cast<std::size_t>(place.width) * static_cast<std::size_t>(place.height));
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            // Row by row from the top, the layout that At relies on. The mask keeps the lower 24
            // bits, 8 for each colour.
            picture.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image.get(), x, y)) & 0xFFFFFFU);
        }
    }
    return picture;
}

Color ScreenPicture::At(int x, int y) const {
    const std::uint32_t pixel =
        pixels.at((static_cast<std::size_t>(y) * static_cast<std::size_t>(width)) + static_cast<std::size_t>(x));
    constexpr float Full = 255;
    // Red is in the highest of the three bytes: 0xFF8000 gives 1, about 0.5 and 0. Alpha is fixed
    // at 1.
    return {static_cast<float>((pixel >> 16U) & 0xFFU) / Full, static_cast<float>((pixel >> 8U) & 0xFFU) / Full,
            static_cast<float>(pixel & 0xFFU) / Full, 1};
}

std::optional<PixelPlace> PlaceOfWindow(std::string_view title) {
    const DisplayHandle display = OpenDisplay();
    return PlaceAmong(display.get(), DefaultRootWindow(display.get()), title);
}

bool HasWindowManager() {
    const DisplayHandle display = OpenDisplay();
    // True asks for the atom only if it already exists. If no client has ever created it, the
    // result is 0 and the property cannot be set.
    const Atom check = XInternAtom(display.get(), "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) {
        return false;
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // The call also returns Success for a property that is absent, with a count of 0, so the count
    // has to be checked as well.
    const bool named = XGetWindowProperty(display.get(), DefaultRootWindow(display.get()), check, 0, 1, False,
                                          AnyPropertyType, &type, &format, &count, &left, &data) == Success &&
                       count == 1;
    // Xlib can allocate the buffer even when the count is 0, so it is freed whatever the result.
    if (data != nullptr) {
        XFree(data);
    }
    return named;
}

}  // namespace quorvane
