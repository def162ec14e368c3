#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"

namespace quorvane {

struct Bitmap;
struct SpriteSource;

/// A cheap handle to an SVG picture under the assets' sprites folder. Nothing is rasterised until it is drawn.
class Sprite {
public:
    /// No picture.
    Sprite() = default;

    /// "shape/ring" is sprites/shape/ring.svg. A missing file gives a handle that is false but remembers its path, so
    /// that showing it can be reported. An empty path gives no picture.
    static Sprite Load(std::string_view path);
    static Sprite Load(std::string_view category, std::string_view label);
    static bool Exists(std::string_view path);
    /// The pictures directly inside a folder, in name order.
    static std::vector<Sprite> LoadAll(std::string_view folder);

    explicit operator bool() const;
    /// True when a picture was asked for and there is no such file.
    [[nodiscard]] bool IsMissing() const { return source_ != nullptr && !*this; }
    [[nodiscard]] const std::string& Path() const;
    /// The last part of the path.
    [[nodiscard]] std::string Name() const;
    /// The picture's own size in canvas units.
    [[nodiscard]] Vec2 Size() const;
    /// The nine-slice borders from the root's `data-slice="left top right bottom"`; zero without them.
    [[nodiscard]] Insets Slice() const;
    /// Draws the picture over a whole bitmap at once, bypassing the renderer's cache. Throws when it cannot.
    void Rasterize(Bitmap& bitmap) const;

    friend bool operator==(Sprite, Sprite) = default;

private:
    friend class Renderer;

    explicit Sprite(SpriteSource* source) : source_(source) {}

    SpriteSource* source_ = nullptr;
};

}  // namespace quorvane
