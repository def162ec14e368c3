#pragma once

#include "engine/scene/node.hpp"

// Copies of a template: the rows of a list, whose first child is the hidden row template, and pooled copies.

namespace quorvane {

/// Adds a shown copy of a list's first child, its hidden row template, to the end of the list.
Node AddRow(Node contents);

namespace Calculator {

/// Destroys every child but the first, a list's row template.
void ResetObjectList(Node contents);
/// A hidden copy of the template under `parent` from `indexStart` on, or else a new copy. Hiding it frees it again.
Node MyObjectPulling(Node original, Node parent, int indexStart = 0);

}  // namespace Calculator
}  // namespace quorvane
