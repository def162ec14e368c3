/*
 * Builds a button out of one node, with an icon, a label or both, and turns clicks into events.
 * BuildButton configures the Button, picks the node that carries the parts, and hands over to
 * AddIcon and AddLabel. At run time, OnPointer emits the click and leaves hovering and pressing to
 * Control.
 */
#include "engine/widgets/button.hpp"

#include "engine/scene/registry.hpp"

namespace quorvane {
namespace {

void AddIcon(Node parent, Attributes& attributes, bool besideLabel) {
    Attributes icon = attributes.Part("icon", "button-icon");
    icon.SetDefault("name", "Icon");
    // Take's result is dereferenced unchecked, so the caller must have made sure that "icon" is
    // there.
    icon.Set("sprite", *attributes.Take("icon"), true);
    if (besideLabel) {
        icon.SetDefault("size", "56");
    }
    BuildPart(parent, "image", std::move(icon));
}

void AddLabel(Node parent, Attributes& attributes) {
    Attributes label = attributes.Part("label", "button-label");
    label.SetDefault("name", "Text");
    label.Set("text", *attributes.Take("text"), true);
    BuildPart(parent, "text", std::move(label));
}

Node BuildButton(Node node, Attributes& attributes) {
    node.Add<Button>().Configure(attributes);
    const bool hasIcon = attributes.Has("icon");
    const bool hasLabel = attributes.Has("text");
    Node face = node;
    // Only a pair needs a row to lie side by side; a single part goes straight onto the button's
    // node.
    if (hasIcon && hasLabel) {
        Attributes row;
        row.SetDefault("align", "center");
        row.SetDefault("gap", "12");
        row.SetDefault("padding", "20 6");
        face = BuildPart(node, "row", std::move(row));
    }
    if (hasIcon) {
        AddIcon(face, attributes, hasLabel);
    }
    if (hasLabel) {
        AddLabel(face, attributes);
    }
    return node;
}

const ElementType ButtonElement{"button", BuildButton, ElementType::Backdrop::Yes};
const ComponentType<Button> ButtonType{"Button"};

}  // namespace

bool Button::OnPointer(const PointerEvent& event) {
    // Control::OnPointer returns false for Click, so the result does not tell whether an event was
    // emitted.
    if (event.action == PointerAction::Click && IsInteractable()) {
        Owner().Emit(EventKind::Click, event.screen);
    }
    return Control::OnPointer(event);
}

}  // namespace quorvane
