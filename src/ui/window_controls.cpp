// What scene files put on windows and on the buttons that open and close them.

#include <algorithm>
#include <stdexcept>

#include "characters/set_character_data.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

/// Darkens and blocks everything behind its window, fading as the window grows and shrinks.
class Shade : public Component {
public:
    void Draw(Renderer& renderer, const Rect& rect, const Paint& paint) override {
        constexpr Color Darkness = Color::FromBytes(8, 5, 14, 184);
        // The owner's parent is the window, so at half scale the shade has half its darkness. The
        // clamp stops a window that overshoots its full size from making it darker still.
        const float grown = std::clamp(Owner().Parent().Scale().x, 0.0F, 1.0F);
        renderer.DrawRect(
            rect, {.transform = paint.transform, .color = Darkness.WithAlpha(Darkness.a * grown * paint.color.a)});
    }

    [[nodiscard]] bool BlocksPointer() const override { return true; }
};

/// Surrounds its window with four areas that close it, just above its shade.
class SetOutsideClose : public Component {
public:
    void Start() override {
        using namespace Objects;
        for (const Node area : {outsideCloseNorth, outsideCloseSouth, outsideCloseEast, outsideCloseWest}) {
            // Each clone goes in at index 1 and pushes the earlier ones up, so all four end above
            // child 0 and below the rest of the window's contents. Their click handler relies on
            // the window being their direct parent.
            area.Clone(Owner()).SetSiblingIndex(1);
        }
    }
};

/// Keeps a cover unseen at first, so that a quick answer does not make the screen flicker.
class DelayedFadeIn : public Component {
public:
    void OnShow() override {
        constexpr float UnseenSeconds = 0.25F;
        constexpr float FadeSeconds = 0.2F;
        // Drops to invisible at once; the cover is fully seen only 0.45 seconds after it is shown.
        // Real time keeps the game's speed from changing that delay.
        Tween::Opacity(Owner(), 0, 0);
        Tween::Opacity(Owner(), 1, FadeSeconds).Delay(UnseenSeconds).RealTime();
    }
};

Node WindowOf(Node control) {
    // The search starts at the control itself and stops at the nearest tagged ancestor, so in
    // nested windows the inner one is found.
    for (Node node = control; node; node = node.Parent()) {
        if (node.Tag() == "Window") {
            return node;
        }
    }
    throw std::runtime_error(control.Path() + " is in no window");
}

void Open(Node window) {
    SoundManager::Click();
    Calculator::OnPanel(window);
}

void Close(Node window) {
    SoundManager::Back();
    Calculator::OffPanel(window);
}

void CloseAndSave(Node control) {
    Close(WindowOf(control));
    SetCharacterData::SaveCharacter();
}

void CloseParentObject(Node control) {
    SoundManager::Click();
    Calculator::OffPanel(control.NamedParent());
    if (control.NamedParent() == Objects::charactersPanel) {
        SetCharacterData::SaveCharacter();
    }
}

void Toggle(Node what) {
    // On the shared runner the effect does not depend on the object that asked for it, which may
    // be hidden meanwhile.
    StartRoutine(SetActiver::OnOffSizeEffect(what));
}

void ClickAndToggle(Node what) {
    SoundManager::Click();
    Toggle(what);
}

void ResetScrollView(Node list) {
    constexpr float Seconds = 0.5F;
    // Glides there, whereas the Scroll.ToTop handler jumps.
    list.Get<ScrollView>().ScrollTo(ScrollView::Top, Seconds);
}

const ComponentType<Shade> ShadeType{"Shade"};
const ComponentType<SetOutsideClose> SetOutsideCloseType{"SetOutsideClose"};
const ComponentType<DelayedFadeIn> DelayedFadeInType{"DelayedFadeIn"};

// Panel.Close and Panel.CloseAndSave take any control inside a window and look the window up,
// while Panel.Open and the SetActiver entries take the object to act on. DownSizing,
// OnlyUpSizingEffect and the toggles skip OnPanel and OffPanel, and with them the dungeon window's
// own movement.
const Handlers WindowHandlers{
    {"Panel.Open", Open},
    {"Panel.Close", [](Node control) { Close(WindowOf(control)); }},
    {"Panel.CloseAndSave", CloseAndSave},
    {"OutsideCloseButton.OnClick", [](Node area) { Close(area.Parent()); }},
    {"CloseParentObject.OnClick", CloseParentObject},
    {"SetActiver.CloseWindow", Close},
    {"SetActiver.OffEffectAndOffSound", Close},
    {"SetActiver.DownSizing", Calculator::DownSizingAndSetActiveFalseObject},
    {"SetActiver.OnOffSizingEffect", Toggle},
    {"SetActiver.OnOffSizingEffectAndClickSound", ClickAndToggle},
    {"SetActiver.OnlyUpSizingEffect", Calculator::UpSizingAndSetActiveTrueObject},
    {"SetActiver.UpSizingEffectAndClickSound", Open},
    {"ResetScrollView.Set", ResetScrollView},
    {"Scroll.ToTop", [](Node list) { list.Get<ScrollView>().SetPosition(ScrollView::Top); }},
    {"Scroll.ToBottom", [](Node list) { list.Get<ScrollView>().SetPosition(ScrollView::Bottom); }},
};

}  // namespace
}  // namespace quorvane
