#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/color.hpp"
#include "engine/window/window.hpp"

namespace quorvane {

/// A part of what the display that DISPLAY names shows, read from the X server.
struct ScreenPicture {
    /// Throws when the display cannot be read.
    static ScreenPicture Of(const PixelPlace& place);

    [[nodiscard]] Color At(int x, int y) const;

    int width = 0;
    int height = 0;
    /// 0xRRGGBB, row by row from the top.
    std::vector<std::uint32_t> pixels;
};

/// Where the shown window of that title is on the display, from the X server's own records; with a window manager,
/// the place of the window within its frame.
std::optional<PixelPlace> PlaceOfWindow(std::string_view title);

/// Whether a window manager has said on the display that it runs.
bool HasWindowManager();

}  // namespace quorvane
