#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.hpp"

namespace quorvane {

struct SceneElement;

/// Makes the objects that an element stands for as the last children of `parent`, and only then wakes them. A fault
/// throws a SceneError and leaves nothing behind once the frame has ended.
std::vector<Node> BuildElement(const SceneElement& element, NodeData& parent);

}  // namespace quorvane
