#pragma once

#include <cstddef>

#include "engine/scene/node.hpp"

namespace quorvane {

/// Shows `count` copies of a list's hidden first child, as the children from 1 on. Copies are kept for the next time.
void ShowEntries(Node content, std::size_t count);

/// Puts the "Chosen" frame on the child at that place and takes it off the others.
void MarkChosen(Node choices, int index);

}  // namespace quorvane
