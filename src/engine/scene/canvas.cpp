/*
 * Converts between window pixels and canvas units by one scale taken from the current screen size,
 * and resizes the root and invalidates its layout when that size changes.
 */
#include "engine/scene/canvas.hpp"

#include <algorithm>

#include "engine/scene/layout_pass.hpp"
#include "engine/scene/node_data.hpp"

namespace quorvane::Canvas {
namespace {

Vec2 screenSize = ReferenceSize;

void Rescale() {
    Tree::Root().placement.sizeDelta = Size();
    LayoutPass::Invalidate(Tree::Root());
}

}  // namespace

Vec2 Size() {
    return screenSize / PixelsPerUnit();
}

Vec2 ScreenSize() {
    return screenSize;
}

void SetScreenSize(Vec2 pixels) {
    // A zero or negative size is ignored, which keeps the scale that other functions divide by
    // above zero.
    if (pixels != screenSize && pixels.x > 0 && pixels.y > 0) {
        screenSize = pixels;
        Rescale();
    }
}

float PixelsPerUnit() {
    // A 1200 by 900 window gives 0.5 and 0.667; the smaller one makes the canvas 2400 by 1800.
    const float byWidth = screenSize.x / ReferenceSize.x;
    const float byHeight = screenSize.y / ReferenceSize.y;
    return std::min(byWidth, byHeight);
}

Vec2 FromScreen(Vec2 pixels) {
    return (pixels - screenSize / 2) / PixelsPerUnit();
}

Vec2 ToScreen(Vec2 canvas) {
    return canvas * PixelsPerUnit() + screenSize / 2;
}

Vec2 ScreenToWorld(Vec2 pixels) {
    return FromScreen(pixels) / UnitsPerWorldUnit;
}

}  // namespace quorvane::Canvas
