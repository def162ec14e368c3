#pragma once

#include "engine/scene/node.hpp"

namespace quorvane {

/// Gives an object of the style "choice", "tab", "switchable", "list-row" or "round", or a filter cell, its lit or
/// plain look.
void ShowSelected(Node object, bool selected);

}  // namespace quorvane
