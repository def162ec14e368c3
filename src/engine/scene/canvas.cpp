#include <algorithm>
#include <cmath>

#include "engine/scene/layout_pass.hpp"
#include "engine/scene/node_data.hpp"
#include "engine/scene/scene.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::Canvas {
namespace {

Vec2 screenSize = ReferenceSize;
std::optional<float> match;

void Rescale() {
    Tree::Root().placement.sizeDelta = Size();
    LayoutPass::Invalidate(Tree::Root());
}

const AtShutdown ForgetMatch{[] {
    match.reset();
    Rescale();
}};

}  // namespace

Vec2 Size() {
    return screenSize / PixelsPerUnit();
}

Vec2 ScreenSize() {
    return screenSize;
}

void SetScreenSize(Vec2 pixels) {
    if (pixels != screenSize && pixels.x > 0 && pixels.y > 0) {
        screenSize = pixels;
        Rescale();
    }
}

float PixelsPerUnit() {
    const float byWidth = screenSize.x / ReferenceSize.x;
    const float byHeight = screenSize.y / ReferenceSize.y;
    return match ? std::pow(byWidth, 1 - *match) * std::pow(byHeight, *match) : std::min(byWidth, byHeight);
}

void SetMatch(float widthOrHeight) {
    match = std::clamp(widthOrHeight, 0.0F, 1.0F);
    Rescale();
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
