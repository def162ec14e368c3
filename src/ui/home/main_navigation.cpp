#include "ui/home/main_navigation.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

constexpr int FirstPart = static_cast<int>(HomePart::Quest);
constexpr int LastPart = static_cast<int>(HomePart::Info);
constexpr float GlideSeconds = 0.35F;
/// How far the hand moves, in canvas units, from one part to the next.
constexpr float PartWidth = 900;
/// A drag of this share of a part turns to the next one.
constexpr float TurningDrag = 0.15F;
/// How far the first and the last part can be pulled outwards.
constexpr float Overscroll = 0.12F;
/// A part begins to fade this far from its centre, and is gone halfway to the next.
constexpr float FadeStart = 0.15F;
constexpr float Halfway = 0.5F;
/// The share of the whole way from the first part to the last beyond which a drag has served the hint.
constexpr float GuideServedAt = 0.02F;

constexpr Color ActiveColor = Color::FromBytes(255, 0, 116, 220);
constexpr Color InactiveColor = Color::FromBytes(0, 168, 255, 195);
constexpr Color ActiveText = Color::FromBytes(243, 234, 216, 255);
constexpr Color InactiveText = Color::FromBytes(167, 159, 186, 255);

Node PartButton(int part) {
    return Objects::mainPanel.Child(fmt::format("Navigation/PartButton{}", part));
}

void LightPartButton(Node button, bool lit) {
    button.Child("indicator").SetColor(lit ? ActiveColor : InactiveColor);
    button.Child("Text").SetColor(lit ? ActiveText : InactiveText);
    button.Child("LitIcon").SetShown(lit);
    button.Child("Icon").SetShown(!lit);
}

/// The hint about moving between the parts has served once the player has moved.
void OffGuide() {
    const Node guide = Objects::mainPanel.Child("MenuMovingGuideTextImage");
    if (guide.IsShown() && guide.Scale().x == 1) {
        Calculator::OffPanel(guide);
    }
}

/// Slides the home screen from part to part, by button, drag or wheel.
class UIMain : public Component {
public:
    void Go(int part) {
        if (!dragging_ && part != target_ && part >= FirstPart && part <= LastPart) {
            GlideTo(part);
        }
    }

    void Step(int parts) { Go(target_ + parts); }

    /// Shows the part at the present position, and lights its button.
    void View() const {
        const int current = std::clamp(static_cast<int>(std::lround(position_)), FirstPart, LastPart);
        for (int part = FirstPart; part <= LastPart; ++part) {
            HomePartObject(static_cast<HomePart>(part)).SetShown(part == current);
            LightPartButton(PartButton(part), part == current);
        }

        const float offCentre = position_ - static_cast<float>(current);
        const float faded = std::clamp((std::abs(offCentre) - FadeStart) / (Halfway - FadeStart), 0.0F, 1.0F);
        HomePartObject(static_cast<HomePart>(current)).SetPosition({-offCentre * PartWidth, 0}).SetOpacity(1 - faded);

        const Node light = Owner().Child("Navigation/light");
        light.SetOffset({(position_ - FirstPart) * light.Size().x, 0});
    }

    void OnHide() override {
        if (dragging_ && !Owner().IsBeingDestroyed()) {
            EndDrag();
        }
    }

    bool OnPointer(const PointerEvent& event) override {
        switch (event.action) {
            case PointerAction::BeginDrag:
                glide_.Kill();
                dragging_ = true;
                dragStart_ = position_;
                return true;
            case PointerAction::Drag:
                MoveTo(position_ - (event.delta.x / PartWidth));
                return true;
            case PointerAction::EndDrag:
                EndDrag();
                return true;
            case PointerAction::Wheel:
                Turn(event.delta.x - event.delta.y);
                return true;
            default:
                return false;
        }
    }

private:
    void MoveTo(float position) {
        position_ = std::clamp(position, FirstPart - Overscroll, LastPart + Overscroll);
        if (dragging_ && (position_ - FirstPart) / (LastPart - FirstPart) > GuideServedAt) {
            OffGuide();
        }
        View();
    }

    void GlideTo(int part) {
        if (std::exchange(target_, part) != part) {
            SoundManager::Add(SoundManager::hush3);
            OffGuide();
        }
        glide_.Kill();
        const auto move = [owner = Owner()](float position) { owner.Get<UIMain>().MoveTo(position); };
        glide_ = Tween::Value(position_, static_cast<float>(part), GlideSeconds, move).Link(Owner());
    }

    /// Comes to rest on a part, favouring the one that the hand was moving towards.
    void EndDrag() {
        dragging_ = false;
        const float lean = std::copysign(Halfway - TurningDrag, position_ - dragStart_);
        GlideTo(std::clamp(static_cast<int>(std::lround(position_ + lean)), FirstPart, LastPart));
    }

    /// One part a notch. A touchpad sends fractions, which add up.
    void Turn(float notches) {
        notches_ += notches;
        const int whole = static_cast<int>(notches_);
        notches_ -= static_cast<float>(whole);
        Go(std::clamp(target_ + whole, FirstPart, LastPart));
    }

    /// In parts: 2.5 is halfway between the second and the third.
    float position_ = FirstPart;
    int target_ = FirstPart;
    Tween glide_;
    bool dragging_ = false;
    float dragStart_ = 0;
    float notches_ = 0;
};

const ComponentType<UIMain> UIMainType{"UIMain"};
const Objects::OnFill ShowFirstPart{[] { Objects::mainPanel.Get<UIMain>().View(); }};
const Handlers NavigationHandlers{{"UIMain.Go", &UIMain::Go}, {"UIMain.Step", &UIMain::Step}};

}  // namespace

Node HomePartObject(HomePart part) {
    return Objects::mainPanel.Child(fmt::format("Main UI Scroll View/Viewport/Part{}", static_cast<int>(part)));
}

void MainUIFastMoveButton::Go(HomePart part) {
    Objects::mainPanel.Get<UIMain>().Go(static_cast<int>(part));
}

}  // namespace quorvane
