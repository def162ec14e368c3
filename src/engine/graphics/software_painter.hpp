#pragma once

#include "engine/graphics/draw_list.hpp"

namespace quorvane {

/// Paints an area of the target afresh, on black, with the processor alone.
void PaintInSoftware(DrawList commands, const PixelBox& area, Bitmap& target);

}  // namespace quorvane
