/*
 * Holds a number between two bounds and shows it through the anchors of a fill and a handle inside
 * a track. A press or drag becomes a fraction of the track's width and then a value for SetValue,
 * which leaves rounding, clamping and placing to SetValueSilently. The builder adds the parts
 * before it configures the slider, because configuring already places them.
 */
#include "engine/widgets/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/canvas.hpp"
#include "engine/scene/registry.hpp"

namespace quorvane {
namespace {

Node AddPart(Node parent, Attributes part, std::string_view name) {
    part.Set("name", name, true);
    return BuildPart(parent, "image", std::move(part));
}

Node BuildSlider(Node node, Attributes& attributes) {
    const Node track = AddPart(node, attributes.Part("track", "slider-track"), "Track");
    AddPart(track, attributes.Part("bar", "slider-bar"), "Fill");
    AddPart(track, attributes.Part("handle", "slider-handle"), "Handle");
    node.Add<Slider>().Configure(attributes);
    return node;
}

const ElementType SliderElement{"slider", BuildSlider, ElementType::Backdrop::Yes};

}  // namespace

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) {
        Owner().Emit(EventKind::Change);
    }
}

void Slider::SetValueSilently(float value) {
    // Steps count from the minimum: from 1 in steps of 2, 4.2 becomes 5. Clamping follows because
    // rounding can pass the maximum.
    if (step_ > 0) {
        value = min_ + (std::round((value - min_) / step_) * step_);
    }
    value_ = std::clamp(value, min_, max_);
    // Equal bounds give 0 instead of a division by zero.
    const float fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    const Vec2 knob{fraction, 0.5F};
    Owner().FindChild("Track/Fill").SetAnchors({0, 0}, {fraction, 1}).SetShown(fraction > 0);
    Owner().FindChild("Track/Handle").SetAnchors(knob, knob);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    // The clamp needs bounds in order, so a maximum below the minimum is raised to it.
    max_ = std::max(min, max);
    SetValueSilently(value_);
}

void Slider::Configure(Attributes& attributes) {
    Control::Configure(attributes);
    attributes.Read("min", min_);
    attributes.Read("max", max_);
    attributes.Read("step", step_);
    attributes.Read("value", value_);
    SetRange(min_, max_);
}

bool Slider::OnPointer(const PointerEvent& event) {
    if (IsInteractable() && (event.action == PointerAction::Press || event.action == PointerAction::Drag)) {
        FollowPointer(event.screen);
    }
    // Claims the start of a drag as well, so that it stays with the slider.
    return Control::OnPointer(event) || (event.action == PointerAction::BeginDrag && IsInteractable());
}

void Slider::FollowPointer(Vec2 screen) {
    const Node track = Owner().Child("Track");
    const Rect rect = track.LocalRect();
    if (const auto toTrack = track.CanvasTransform().Inverse(); toTrack && rect.width > 0) {
        // A pointer beyond the track's ends gives a fraction outside 0 to 1, which SetValue
        // clamps.
        SetValue(Lerp(min_, max_, (toTrack->Apply(Canvas::FromScreen(screen)).x - rect.x) / rect.width));
    }
}

}  // namespace quorvane
