/*
 * Keeps the hover and press state that controls share and derives their look from it. OnPointer
 * sets the two flags and OnHide clears them; Tint and Draw read them.
 */
#include "engine/widgets/control.hpp"

#include "engine/graphics/renderer.hpp"
#include "engine/scene/attributes.hpp"
#include "engine/widgets/image.hpp"

namespace quorvane {
namespace {

constexpr Color PressedTint{0.74F, 0.74F, 0.74F, 1};
constexpr Color DisabledTint{0.5F, 0.5F, 0.52F, 1};
constexpr float HoverGlow = 0.22F;

}  // namespace

void Control::Configure(Attributes& attributes) {
    attributes.Read("interactable", interactable_);
    attributes.Read("feedback", feedback_);
}

// Otherwise a control hidden while pressed would come back dark, and stay so until the next
// Release.
void Control::OnHide() {
    hovered_ = false;
    pressed_ = false;
}

void Control::Draw(Renderer& renderer, const Rect& rect, const Paint& paint) {
    if (!hovered_ || pressed_ || !interactable_ || !feedback_) {
        return;
    }
    if (auto* image = Owner().Find<Image>(); image != nullptr && image->IsEnabled()) {
        // A colour with alpha 0.5 glows with 0.11.
        const Color glow = paint.color.WithAlpha(paint.color.a * HoverGlow);
        image->Draw(renderer, rect, {.transform = paint.transform, .color = glow, .blend = Blend::Additive});
    }
}

Color Control::Tint() const {
    // Comes first, so without feedback even a disabled control stays white.
    if (!feedback_) {
        return Colors::White;
    }
    if (!interactable_) {
        return DisabledTint;
    }
    return pressed_ ? PressedTint : Colors::White;
}

bool Control::OnPointer(const PointerEvent& event) {
    switch (event.action) {
        case PointerAction::Enter:
        case PointerAction::Exit:
            // Tracked while not interactable too, so a control enabled under the pointer glows at
            // once. Exit leaves `pressed_` alone: dragging off keeps it dark until Release.
            hovered_ = event.action == PointerAction::Enter;
            return true;
        case PointerAction::Press:
        case PointerAction::Release:
            pressed_ = event.action == PointerAction::Press;
            return true;
        default:
            return false;
    }
}

}  // namespace quorvane
