#pragma once

#include "engine/scene/component.hpp"

namespace quorvane {

/// What buttons, toggles, sliders and input fields share: they glow under the pointer, darken while pressed, and look
/// dim and ignore the player while not interactable.
class Control : public Component {
public:
    Control() = default;
    /// The copy is neither hovered nor pressed.
    Control(const Control& other) : Component(other), interactable_(other.interactable_), feedback_(other.feedback_) {}
    Control(Control&&) = delete;
    Control& operator=(const Control&) = delete;
    Control& operator=(Control&&) = delete;
    ~Control() override = default;

    [[nodiscard]] bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Without feedback it looks the same in every state.
    void SetFeedback(bool feedback) { feedback_ = feedback; }

    /// Reads "interactable" and "feedback".
    void Configure(Attributes& attributes) override;
    void OnHide() override;
    void Draw(Renderer& renderer, const Rect& rect, const Paint& paint) override;
    [[nodiscard]] Color Tint() const override;
    [[nodiscard]] bool BlocksPointer() const override { return true; }
    /// Follows hovering and pressing, and takes those events.
    bool OnPointer(const PointerEvent& event) override;

private:
    bool interactable_ = true;
    bool feedback_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace quorvane
