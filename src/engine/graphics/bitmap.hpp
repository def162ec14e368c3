#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvane {

/// Premultiplied 0xAARRGGBB.
using Pixel = std::uint32_t;

/// Rows of pixels from top to bottom. Its size is known from the start; its pixels may come later, from another thread.
struct Bitmap {
    Bitmap(int columns, int rows) : width(columns), height(rows) {}

    [[nodiscard]] std::size_t Area() const {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    [[nodiscard]] std::size_t Bytes() const { return Area() * sizeof(Pixel); }
    [[nodiscard]] std::span<const Pixel> Row(int y) const {
        return std::span(pixels).subspan(RowStart(y), RowStart(1));
    }
    [[nodiscard]] std::span<Pixel> Row(int y) { return std::span(pixels).subspan(RowStart(y), RowStart(1)); }

    int width;
    int height;
    std::vector<Pixel> pixels;
    bool opaque = false;
    /// Until this is set, only the size may be read.
    std::atomic<bool> ready = false;

private:
    [[nodiscard]] std::size_t RowStart(int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    }
};

}  // namespace quorvane
