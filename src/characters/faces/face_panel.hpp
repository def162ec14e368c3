#pragma once

#include "engine/scene/node.hpp"

namespace quorvane::FacePanel {

/// Draws the portrait collection.
Routine Show(Node panel);

}  // namespace quorvane::FacePanel
