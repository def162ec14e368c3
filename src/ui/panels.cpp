/*
 * Opens and closes windows with an animation. `OnPanel` and `OffPanel` pick the effect: the
 * dungeon window drops and rises, anything else grows and shrinks. They start it as a routine and
 * return without waiting for its end, so a closing window is still shown for a while. The closing
 * effects hide the node last and then let the home screen know if it was a window.
 */
#include "ui/panels.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/tween/tween.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "ui/effects.hpp"
#include "ui/home/main_panel.hpp"
#include "ui/object_information.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

constexpr float OnDuration = 0.4F;
constexpr float OffDuration = 0.3F;
constexpr float SpeedyOffDuration = 0.05F;
constexpr float ScrollResetSeconds = 0.4F;

/// The world height from which the dungeon window drops.
constexpr float RaisedHeight = 15;
constexpr float RumbleStrength = 6;

/// Held for the length of a drop or a rise, however its routine ends.
struct Moving {
    Moving() { now = true; }
    // A copy would clear the shared flag when it died, while the first holder was still moving.
    Moving(const Moving&) = delete;
    Moving& operator=(const Moving&) = delete;
    ~Moving() { now = false; }

    static inline bool now = false;
};

/// The tag that the scene files give every window.
constexpr std::string_view WindowTag = "Window";

// Must follow the hiding, since the home screen is told that the window has closed. Nodes without
// the tag pass unnoticed.
void AfterHiding(Node what) {
    if (what.Tag() == WindowTag) {
        MainPanel::OnUncovered();
    }
}

// Expects the scale to be 0 already, or the node would appear at its old size before it grows.
void Grow(Node what, float scale) {
    what.Show();
    Tween::Scale(what, scale, OnDuration).Ease(Ease::OutBack).RealTime();
    SetActiver::ResetScroll(what);
}

void ScrollAllTo(Node window, Vec2 position) {
    for (const Node node : window.Subtree()) {
        if (auto* list = node.Find<ScrollView>()) {
            list->ScrollTo(position, ScrollResetSeconds);
        }
    }
}

}  // namespace

Routine SetActiver::OnUpSizeEffect(Node what) {
    // A window that is still shrinking counts as shown, so a request to open it then is dropped.
    if (what.IsShown()) {
        co_return;
    }
    what.SetScale(0);
    co_await WaitEndOfFrame{};
    Grow(what, 1);
    SoundManager::Open();
}

Routine SetActiver::DownSizingEffect(Node what, bool speedy) {
    const float seconds = speedy ? SpeedyOffDuration : OffDuration;
    Tween::Scale(what, 0, seconds).Ease(Ease::InBack).RealTime();
    co_await WaitSeconds{seconds};
    // The node is left hidden at scale 0; whoever shows it without `Grow` has to set the scale
    // too.
    what.Hide();
    AfterHiding(what);
}

// A toggle. Unlike `OnUpSizeEffect` it can grow to a scale other than 1, and it plays no opening
// sound.
Routine SetActiver::OnOffSizeEffect(Node what, float scale) {
    if (what.IsShown()) {
        co_await DownSizingEffect(what);
    } else {
        what.SetScale(0);
        co_await NextFrame{};
        Grow(what, scale);
    }
}

Routine SetActiver::DropEffect(Node what) {
    constexpr float ChainSeconds = 0.5F;
    constexpr float DropSeconds = 1.7F;
    constexpr float ImpactSeconds = 0.2F;
    constexpr float ImpactStrength = 13;
    constexpr float HopHeight = 0.05F;
    constexpr float HopSeconds = 0.07F;

    if (Moving::now || what.IsShown()) {
        co_return;
    }
    // Taken after the test, which it would otherwise fail itself, and before the first wait, so
    // that a second call meanwhile is turned away.
    const Moving moving;
    SoundManager::Add(SoundManager::chain);
    co_await WaitSeconds{ChainSeconds};

    // Puts the window at its rest first, because the height read next is where the drop will end.
    what.GetOrAdd<ObjectInformation>().GoBack();
    const Vec2 rest = what.WorldPosition();
    what.SetWorldPosition({rest.x, RaisedHeight}).Show();
    Calculator::ShakeMainScreen(DropSeconds, RumbleStrength);
    co_await Tween::MoveY(what, rest.y, DropSeconds, Space::World).RealTime();

    Calculator::ShakeMainScreen(ImpactSeconds, ImpactStrength);
    StartRoutine(Calculator::ReboundEffect(what, HopHeight, HopSeconds, true));
    // The hop runs as its own routine; this wait keeps `moving` held for its 0.07 seconds.
    co_await WaitSeconds{HopSeconds};
}

Routine SetActiver::RiseEffect(Node what) {
    constexpr float RumbleSeconds = 2.5F;
    constexpr float StrainSeconds = 0.8F;
    constexpr float StrainStrength = 0.8F;
    constexpr int StrainVibrato = 3;
    constexpr float RiseSeconds = 1.6F;

    if (Moving::now || !what.IsShown()) {
        co_return;
    }
    const Moving moving;
    // Added before the shaking starts, so that a first-time record takes the true rest and not a
    // shaken position.
    what.GetOrAdd<ObjectInformation>();
    SoundManager::Add(SoundManager::chain);
    Calculator::ShakeMainScreen(RumbleSeconds, RumbleStrength);
    Calculator::ShakeObject(StrainSeconds, StrainStrength, what, StrainVibrato);
    co_await WaitSeconds{StrainSeconds};

    co_await Tween::MoveY(what, RaisedHeight, RiseSeconds, Space::World).Ease(Ease::InQuad).RealTime();
    // Hidden first, so the jump back from the raised height is not seen.
    what.Hide().Get<ObjectInformation>().GoBack();
    AfterHiding(what);
}

// Runs whenever `Grow` opens something; windows not named here keep their scroll position.
void SetActiver::ResetScroll(Node what) {
    using namespace Objects;
    const std::array fromTheTop{skillPanel, charactersPanel,  specifyItemInvenPanel, craftingPanel,
                                itemPanel,  jewelFilterPanel, characterJewelPanel,   characterEquipPanel};
    if (std::ranges::find(fromTheTop, what) != fromTheTop.end()) {
        ScrollAllTo(what, ScrollView::Top);
    } else if (what == stageViewPanel || what == bossStageViewPanel) {
        // The newest stage is the last.
        ScrollAllTo(what == stageViewPanel ? dungeonListView : bossDungeonListView, {1, 0});
    }
}

// Before the fill `dungeonSelectPanel` is empty, so the first test keeps an empty `panel` from
// matching it.
bool Calculator::SpecialOnPanel(Node panel) {
    return panel && panel == Objects::dungeonSelectPanel;
}

void Calculator::OnPanel(Node panel) {
    StartRoutine(SpecialOnPanel(panel) ? SetActiver::DropEffect(panel) : SetActiver::OnUpSizeEffect(panel));
}

void Calculator::OffPanel(Node panel) {
    StartRoutine(SpecialOnPanel(panel) ? SetActiver::RiseEffect(panel) : SetActiver::DownSizingEffect(panel));
}

void Calculator::UpSizingAndSetActiveTrueObject(Node object) {
    StartRoutine(SetActiver::OnUpSizeEffect(object));
}

void Calculator::DownSizingAndSetActiveFalseObject(Node object) {
    StartRoutine(SetActiver::DownSizingEffect(object));
}

void Calculator::OnLoadingPanel() {
    Objects::loadingPanel.Show();
}

// Before the fill the field is empty, so the panel is then looked up by name.
void Calculator::OffLoadingPanel() {
    (Objects::loadingPanel ? Objects::loadingPanel : Find("LoadingPanel")).Hide();
}

void Calculator::OnBlockPanel() {
    Objects::blockPanel.Show();
}

void Calculator::OffBlockPanel() {
    Objects::blockPanel.Hide();
}

void Calculator::OnDialogPanel() {
    OnPanel(Objects::dialogPanel);
    Objects::dialogPanel.SetInteractable(true);
}

void Calculator::OffDialogPanel() {
    // Switched off before the shrinking begins, so the dialog takes no more input while it is
    // still visible.
    Objects::dialogPanel.SetInteractable(false);
    OffPanel(Objects::dialogPanel);
}

// Opening waits for the end of the frame before it shows the panel, so the texts set here are in
// place by then. If the panel is already up, just its texts change.
void Calculator::LoadBigPanel(std::string title, std::string contents) {
    OnPanel(Objects::bigPanel);
    Objects::bigPanel.Descendant("titleText").SetText(std::move(title));
    Objects::bigPanel.Descendant("contentText").SetText(std::move(contents));
}

}  // namespace quorvane
