#pragma once

#include "engine/scene/node.hpp"

namespace quorvane::FacePanel {

/// Draws the portrait collection, or on the simplified panel the free portraits. Cells that do not exist yet are added
/// from the top, a few in each frame.
Routine Show(Node panel);

}  // namespace quorvane::FacePanel
