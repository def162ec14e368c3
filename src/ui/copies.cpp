/*
 * Adds, clears and reuses copies of template objects.
 */
#include "ui/copies.hpp"

#include <string>

namespace quorvane {

Node AddRow(Node contents) {
    return contents.ChildAt(0).Clone(contents).Show();
}

void Calculator::ResetObjectList(Node contents) {
    contents.DestroyChildren(1);
}

Node Calculator::MyObjectPulling(Node original, Node parent, int indexStart) {
    const std::string name = original.Name() + "(Clone)";
    for (int index = indexStart; index < parent.ChildCount(); ++index) {
        const Node child = parent.ChildAt(index);
        // The name tells this template's copies from others under the same parent. One being
        // destroyed is passed over, as it would vanish while in use.
        if (!child.IsShown() && !child.IsBeingDestroyed() && child.Name() == name) {
            return child;
        }
    }
    return original.Clone(parent);
}

}  // namespace quorvane
