/*
 * Sizes a list by cloning its first child, hiding what is left over, and moves the chosen mark
 * among the children of a node.
 */
#include "characters/entries.hpp"

namespace quorvane {

void ShowEntries(Node content, std::size_t count) {
    const auto wanted = static_cast<int>(count);
    // The template is not counted, so 3 entries need 4 children. It must exist beforehand, even
    // for a count of 0.
    while (content.ChildCount() <= wanted) {
        content.ChildAt(0).Clone();
    }
    for (int index = 1; index < content.ChildCount(); ++index) {
        content.ChildAt(index).SetShown(index <= wanted);
    }
}

void MarkChosen(Node choices, int index) {
    for (const Node choice : choices.Children()) {
        // An index that no child has, such as -1, clears every mark.
        choice.FindChild("Chosen").SetShown(choice.SiblingIndex() == index);
    }
}

}  // namespace quorvane
