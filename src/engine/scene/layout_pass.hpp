#pragma once

#include "engine/scene/node_data.hpp"

/// Sizes the objects that fit their content and runs the layouts, visiting only what has changed.
namespace quorvane::LayoutPass {

void Invalidate(NodeData& node);
/// Lays out all that is visible.
void Run();
/// Lays out one object, shown or not, with the ancestors that its size depends on.
void RunFor(NodeData& node);

/// The size of an object's content, within its limits.
Vec2 Preferred(NodeData& node, std::optional<float> width);
/// The width that an object asks its parent for: the fixed one, or else its content's.
float WantedWidth(NodeData& node);
float WantedHeight(NodeData& node, float width);
/// The shown children that are neither floating nor about to be destroyed.
std::vector<NodeData*> Members(const NodeData& parent);
/// Puts a child in a slot that is counted rightward and downward from its parent's upper left corner.
void Place(NodeData& child, const Rect& slot);

}  // namespace quorvane::LayoutPass
