#pragma once

#include "engine/scene/attributes.hpp"
#include "engine/scene/node_data.hpp"

namespace quorvane {

/// Gives a new object all that an element of this kind with these attributes stands for, and returns the object that
/// is to receive the element's children.
Node ApplyElement(NodeData& node, std::string_view kind, Attributes& attributes);

/// Adds and configures a component that is written as an element of its own.
void ApplyComponent(Node node, std::string_view name, Attributes& attributes);

}  // namespace quorvane
