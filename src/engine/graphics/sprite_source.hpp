#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/geometry.hpp"

namespace quorvane {

struct Bitmap;

/// What is known of an SVG file without drawing it. Lives as long as the program.
struct SpriteSource {
    struct Shape {
        Vec2 size;
        Insets slice;
    };

    /// Reads the root element on first use.
    const Shape& GetShape();

    std::string path;
    /// Empty when there is no such picture.
    std::filesystem::path file;
    std::optional<Shape> shape;
};

/// Stretches an SVG of the given own size over the bitmap and marks it ready. Safe on any thread. Returns what went
/// wrong, or an empty text.
std::string RasterizeSvg(const std::filesystem::path& file, Vec2 size, Bitmap& bitmap);

}  // namespace quorvane
