#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/graphics/sprite.hpp"

namespace quorvane {

class Window;
struct Bitmap;

enum class Blend : std::uint8_t { Normal, Additive };

/// How a shape gets onto the canvas.
struct Paint {
    /// From the shape's own units to canvas units: origin at the centre of the output, y up.
    Transform transform;
    /// Multiplies the shape's colours.
    Color color;
    Blend blend = Blend::Normal;
};

struct Vertex {
    Vec2 position;
    /// The place in the picture: (0, 0) is its lower left corner and (1, 1) its upper right.
    Vec2 uv;
    Color color;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// Collects the shapes of a frame, back to front, and paints them. A frame equal to the one before costs no painting,
/// so callers simply describe every frame.
class Renderer {
public:
    /// Draws into a window. Slow pictures are made in the background and appear when they are ready.
    explicit Renderer(Window& window);
    /// Draws into memory. Every frame is complete and repeatable, however long it takes.
    Renderer(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    Renderer(Renderer&&) = delete;
    Renderer& operator=(Renderer&&) = delete;

    /// In pixels.
    [[nodiscard]] Vec2 OutputSize() const;

    void Begin(float pixelsPerUnit);
    /// Shows the frame. False when nothing had changed, so that nothing was painted.
    bool End();

    /// Confines drawing to the upright bounds of a rectangle, inside the present clip.
    void PushClip(const Rect& rect, const Transform& transform);
    void PopClip();
    /// Whether any of the rectangle lies inside the output and the present clip.
    [[nodiscard]] bool IsVisible(const Rect& rect, const Transform& transform) const;

    void DrawRect(const Rect& rect, const Paint& paint);
    /// Stretches a picture over a rectangle, keeping its nine-slice borders if it has any.
    void DrawSprite(Sprite sprite, const Rect& rect, const Paint& paint);
    /// The same, showing only a part given in fractions of the rectangle.
    void DrawSpritePart(Sprite sprite, const Rect& rect, const Rect& part, const Paint& paint);
    /// Three vertices to a triangle. The picture, if any, is made sharp for `spriteSize` units.
    void DrawTriangles(std::span<const Vertex> vertices, Sprite sprite, Vec2 spriteSize, const Paint& paint);

    /// Pixels for each unit at which to rasterise what is drawn with a transform. It is bounded and moves in coarse
    /// steps, so that a scale tween reuses one bitmap.
    [[nodiscard]] float RasterScale(const Transform& transform) const;
    /// Whether this frame can still afford rasterising on the main thread.
    [[nodiscard]] bool HasTimeToRasterize() const;
    void DrawBitmap(std::shared_ptr<const Bitmap> bitmap, const Rect& rect, const Paint& paint);

    /// True without a window, where widgets check what they draw and call `ReportProblem`.
    [[nodiscard]] bool IsInspecting() const;
    void ReportProblem(std::string problem);
    /// What was wrong in the last frame: overflowing text, missing glyphs, missing or unreadable pictures.
    [[nodiscard]] const std::vector<std::string>& Problems() const;

    /// Writes the last frame; throws when it cannot. The folder must exist.
    void SavePng(const std::string& file) const;
    /// A pixel of the last frame, counted from the upper left as in the PNG.
    [[nodiscard]] Color PixelAt(int x, int y) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quorvane
