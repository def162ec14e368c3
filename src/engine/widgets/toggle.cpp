/*
 * Builds a toggle from its attributes and flips it on clicks, with the checkmark's visibility
 * following the stored state. The parts are built before the Toggle is configured, because
 * configuring already looks up the "Checkmark" descendant.
 */
#include "engine/widgets/toggle.hpp"

#include "engine/scene/registry.hpp"

namespace quorvane {
namespace {

Node BuildToggle(Node node, Attributes& attributes) {
    Attributes box = attributes.Part("box", "toggle-box");
    box.SetDefault("name", "Background");
    Attributes mark = attributes.Part("mark", "toggle-mark");
    mark.SetDefault("name", "Checkmark");
    BuildPart(BuildPart(node, "image", std::move(box)), "image", std::move(mark));
    if (const auto text = attributes.Take("text")) {
        Attributes label = attributes.Part("label", "toggle-label");
        label.SetDefault("name", "Label");
        label.Set("text", *text, true);
        BuildPart(node, "text", std::move(label));
    }
    node.Add<Toggle>().Configure(attributes);
    attributes.SetDefault("layout", "row");
    return node;
}

const ElementType ToggleElement{"toggle", BuildToggle, ElementType::Backdrop::Yes};

}  // namespace

void Toggle::SetOn(bool on) {
    if (on != on_) {
        SetOnSilently(on);
        Owner().Emit(EventKind::Change);
    }
}

// There is no early exit for an equal state: Configure relies on this to bring a newly built
// checkmark in line with `on_`.
void Toggle::SetOnSilently(bool on) {
    on_ = on;
    Owner().FindDescendant("Checkmark").SetShown(on);
}

void Toggle::Configure(Attributes& attributes) {
    Control::Configure(attributes);
    attributes.Read("on", on_);
    SetOnSilently(on_);
}

bool Toggle::OnPointer(const PointerEvent& event) {
    if (event.action == PointerAction::Click && IsInteractable()) {
        // Change goes out before Click, so a Click handler already finds the new state.
        SetOn(!on_);
        Owner().Emit(EventKind::Click, event.screen);
    }
    return Control::OnPointer(event);
}

}  // namespace quorvane
