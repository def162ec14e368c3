#pragma once

#include <span>

#include "engine/graphics/draw_list.hpp"

namespace quorvane {

/// Paints areas of the target afresh, on black, with the processor alone. The areas must not overlap.
void PaintInSoftware(DrawList commands, std::span<const PixelBox> areas, Bitmap& target);

}  // namespace quorvane
