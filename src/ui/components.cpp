/*
 * Gives scene objects small behaviours that run by themselves, such as pulsing, drifting, spinning
 * and timed removal, and lets buttons set a text. Some start a tween once and leave it running;
 * others work out their value each frame from the clock. The registrations tie each class and
 * button handler to the name that scene files use. Other code switches on the fading pulse and the
 * glowing frame through static calls.
 */
#include "ui/components.hpp"

#include <cmath>

#include "data/localize.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/registry.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"

namespace quorvane {
namespace {

/// A triangle wave from 0 up to `length` and back.
float PingPong(double time, float length) {
    // A full wave takes twice `length`. With 0.5, time 0.2 gives 0.2 and time 0.8, on the way
    // back, gives 0.2 again. `length` must not be zero, as fmod would then yield NaN.
    return length - std::abs(static_cast<float>(std::fmod(time, 2.0 * length)) - length);
}

/// Destroys its object three seconds after it first shows.
class SelfDestroyScript : public Component {
public:
    void Start() override {
        constexpr float Lifetime = 3;
        Tween::Wait(Lifetime).Link(Owner()).OnComplete([object = Owner()] { object.Destroy(); });
    }
};

/// Lets its object stand for a moment, fades it out and destroys it.
class AutoDestruction : public Component {
public:
    void Start() override {
        constexpr float Delay = 2;
        constexpr float FadeOutDelay = 1.5F;
        // Delay and fade add up, so the object is gone 3.5 seconds after the start.
        Tween::Opacity(Owner(), 0, FadeOutDelay).Delay(Delay).OnComplete([object = Owner()] { object.Destroy(); });
    }
};

/// Hides its object once its particles have died out, which frees it for MyObjectPulling.
class AutoFalseParticleSystem : public Component {
public:
    void Awake() override { Owner().Get<ParticleSystem>().settings.ending = ParticleSettings::Ending::Hide; }
};

/// Floats its object up and down by `distance`.
class CloudMovingEffect : public Component {
public:
    void Configure(Attributes& attributes) override {
        attributes.Read("duration", duration_);
        attributes.Read("distance", distance_);
    }

    void Start() override {
        // Read once as the middle of the movement, so the object must be in its place by now.
        const float y = Owner().Position().y;
        // From 100, the defaults go to 104 in one second and to 96 in the next, and the yoyo then
        // runs back the same way.
        Tween::Sequence(
            {Tween::MoveY(Owner(), y + distance_, duration_), Tween::MoveY(Owner(), y - distance_, duration_)})
            .Ease(Ease::InOutQuad)
            .Yoyo();
    }

private:
    float duration_ = 1;
    float distance_ = 4;
};

/// A hint over a list that goes once the list has been scrolled down; with `effect` it shrinks away.
class DisappearScrollCondition : public Component {
public:
    void Configure(Attributes& attributes) override { attributes.Read("effect", effect_); }
    // Lets the hint leave again after it has been shown anew.
    void OnShow() override { leaving_ = false; }

    void Update() override {
        constexpr float ScrolledDown = 0.9F;
        const auto* list = Owner().FindAbove<ScrollView>();
        // The position falls as the list is scrolled down: above 0.9 the hint stays, at 0.9 or
        // less it goes.
        if (leaving_ || list == nullptr || list->Position().y > ScrolledDown) {
            return;
        }
        // Set before the hint goes, because Update can still run while it shrinks and would start
        // the closing again each frame.
        leaving_ = true;
        if (effect_) {
            Calculator::OffPanel(Owner());
        } else {
            Owner().Hide();
        }
    }

private:
    bool effect_ = false;
    bool leaving_ = false;
};

/// Swings its object's alpha between two bounds.
class FadeAnimation : public Component {
public:
    void Configure(Attributes& attributes) override {
        attributes.Read("fade-speed", fadeSpeed_);
        attributes.Read("min-alpha", minAlpha_);
        attributes.Read("max-alpha", maxAlpha_);
    }

    void Update() override {
        // The speed is in alpha per second: the default bounds lie about 0.4 apart, so each way
        // takes about 0.4 seconds. The upper bound must exceed the lower.
        Owner().SetAlpha(minAlpha_ + PingPong(GameTime::Now() * fadeSpeed_, maxAlpha_ - minAlpha_));
    }

private:
    float fadeSpeed_ = 1;
    float minAlpha_ = 0.38039216F;
    float maxAlpha_ = 0.78431374F;
};

class Spinner : public Component {
public:
    void Update() override {
        constexpr float DegreesPerSecond = 607;
        // The remainder keeps the angle within one turn, so that it does not grow and lose
        // precision: -365 becomes -5.
        Owner().SetRotation(std::fmod(Owner().Rotation() - (DegreesPerSecond * GameTime::Delta()), 360.0F));
    }
};

/// Lets a button write into the nearest text named `target`.
class RenderStringText : public Component {
public:
    void Configure(Attributes& attributes) override { attributes.Read("target", target_); }
    void Set(const std::string& text) const { Owner().Nearest(target_).SetText(text); }
    // The key is looked up at the press, so the text is in the language set at that moment.
    void LanguageSet(const std::string& key) const { Set(Localize::Get(key)); }

private:
    std::string target_ = ".";
};

const ComponentType<SelfDestroyScript> SelfDestroyType{"SelfDestroyScript"};
const ComponentType<AutoDestruction> AutoDestructionType{"AutoDestruction"};
const ComponentType<AutoFalseParticleSystem> AutoFalseType{"AutoFalseParticleSystem"};
const ComponentType<CloudMovingEffect> CloudMovingType{"CloudMovingEffect"};
const ComponentType<DisappearScrollCondition> DisappearType{"DisappearScrollCondition"};
const ComponentType<FadeAnimation> FadeAnimationType{"FadeAnimation"};
const ComponentType<Spinner> SpinnerType{"Spinner"};
const ComponentType<RenderStringText> RenderStringTextType{"RenderStringText"};
const ComponentType<RepeatColorEmphasis> ColorEmphasisType{"RepeatColorEmphasis"};
// One class under two names, since the same fade serves images and texts.
const ComponentType<RepeatFading> FadingImageType{"RepeatFadingImage"};
const ComponentType<RepeatFading> FadingTextType{"RepeatFadingText"};

const Handlers TextHandlers{
    {"RenderStringText.Set", &RenderStringText::Set},
    {"RenderStringText.LanguageSet", &RenderStringText::LanguageSet},
};

}  // namespace

// Removing first means that an object never carries two pulses that fight over its alpha.
void RepeatFading::Set(Node object) {
    Stop(object);
    object.Add<RepeatFading>();
}

void RepeatFading::Stop(Node object) {
    object.Remove<RepeatFading>();
    // After the removal, because the pulse may have been cut off anywhere between 0.2 and 1.
    object.SetAlpha(1);
}

void RepeatFading::OnShow() {
    constexpr float Faintest = 0.2F;
    constexpr float Seconds = 2;
    // Hiding kills the tween midway, so the alpha is put back before the next pulse starts from
    // it.
    Owner().SetAlpha(1);
    sequence_ = Tween::Sequence({Tween::Fade(Owner(), Faintest, Seconds).Ease(Ease::InCubic),
                                 Tween::Fade(Owner(), 1, Seconds).Ease(Ease::OutCubic)})
                    .Yoyo();
}

void RepeatColorEmphasis::Configure(Attributes& attributes) {
    attributes.Read("color1", color1);
    attributes.Read("color2", color2);
}

void RepeatColorEmphasis::Update() {
    constexpr float Halfway = 0.5F;
    // The weight runs from 0 to 0.5 and back within a second, so `color2` itself is never reached.
    // Objects share the clock and so pulse in step.
    Owner().SetColor(Lerp(color1, color2, PingPong(GameTime::Now(), Halfway)));
}

// Negative margins push the frame out past the control: one 100 wide gets a frame of 120, or 140
// with `moreBigger`. As a child of the control, the frame moves with it.
Node EmphasisObjectUse::Use(Node target, bool moreBigger) {
    constexpr float Reach = 10;
    const float margin = moreBigger ? -2 * Reach : -Reach;
    return Objects::emphasisObject.Clone(target).FillParent({margin, margin, margin, margin}).Show();
}

}  // namespace quorvane
