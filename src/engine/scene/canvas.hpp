#pragma once

#include "engine/geometry.hpp"

namespace quorvane {

/// How canvas units map to the window's pixels.
namespace Canvas {

inline constexpr Vec2 ReferenceSize{2400, 1350};

/// In canvas units. It is never less than the reference size on either axis.
Vec2 Size();
/// In pixels.
Vec2 ScreenSize();
void SetScreenSize(Vec2 pixels);
float PixelsPerUnit();

/// Screen positions are pixels from the lower left corner; canvas and world positions are counted from the centre.
Vec2 FromScreen(Vec2 pixels);
Vec2 ToScreen(Vec2 canvas);
Vec2 ScreenToWorld(Vec2 pixels);

}  // namespace Canvas

}  // namespace quorvane
