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
    DisplayHandle display{XOpenDisplay(nullptr), &XCloseDisplay};
    if (!display) {
        throw std::runtime_error("cannot open the display");
    }
    return display;
}

}  // namespace

ScreenPicture ScreenPicture::Of(const PixelPlace& place) {
    const DisplayHandle display = OpenDisplay();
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
            picture.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image.get(), x, y)) & 0xFFFFFFU);
        }
    }
    return picture;
}

Color ScreenPicture::At(int x, int y) const {
    const std::uint32_t pixel =
        pixels.at((static_cast<std::size_t>(y) * static_cast<std::size_t>(width)) + static_cast<std::size_t>(x));
    constexpr float Full = 255;
    return {static_cast<float>((pixel >> 16U) & 0xFFU) / Full, static_cast<float>((pixel >> 8U) & 0xFFU) / Full,
            static_cast<float>(pixel & 0xFFU) / Full, 1};
}

std::optional<PixelPlace> PlaceOfWindow(std::string_view title) {
    const DisplayHandle display = OpenDisplay();
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<PixelPlace> found;
    for (unsigned index = 0; index < count && !found; ++index) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display.get(), children[index], &name) != 0 && name != nullptr && title == name &&
            XGetWindowAttributes(display.get(), children[index], &attributes) != 0 &&
            attributes.map_state == IsViewable) {
            found = PixelPlace{attributes.x, attributes.y, attributes.width, attributes.height};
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

}  // namespace quorvane
