#pragma once

#include "engine/scene/attributes.hpp"
#include "engine/scene/node_data.hpp"

namespace quorvane {

/// Reads where an element sits: its edges, anchor, position, size, pivot, scale and rotation.
Placement ReadPlacement(Attributes& attributes);

/// A point of a rectangle, as a word such as "top-left" or as two fractions.
bool ReadPoint(Attributes& attributes, std::string_view name, Vec2& point);

}  // namespace quorvane
