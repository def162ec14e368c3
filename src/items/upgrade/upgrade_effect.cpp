/*
 * Plays the animations for upgrade results that have already been decided. EffectStart shows a
 * single attempt and ContinueEffectStart a run of them; both darken the screen through Enter, let
 * the hammer fall through Strike, and end with a close button whose handler runs Leave. Jewels
 * take another way: JewelUpgradeEffect writes their lines into the upgrade panel. The first two
 * share fadeScreen and upgradeEffectPanel, and IsPlaying is true while either is shown.
 */
#include "items/upgrade/upgrade_effect.hpp"

#include <fmt/format.h>

#include "data/localize.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "items/item_panel.hpp"
#include "items/stat_lines.hpp"
#include "ui/copies.hpp"
#include "ui/effects.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using namespace Calculator;
using Objects::fadeScreen;
using Objects::upgradeEffectPanel;

/// The animations move in steps of this many seconds.
constexpr float Beat = 0.5F;

constexpr Color WonColor = Color::FromBytes(255, 224, 138);
constexpr Color LostColor = Color::FromBytes(255, 122, 112);

/// How the icon ends.
struct Finale {
    float scale;
    float seconds;
};

constexpr Finale Success{.scale = 1.6F, .seconds = 0.1F};
constexpr Finale Fail{.scale = 0.4F, .seconds = 0.4F};
constexpr Finale Destroy{.scale = 0, .seconds = 0.2F};

Node Part(std::string_view name) {
    return upgradeEffectPanel.Descendant(name);
}

/// The hammer falls.
void Strike(bool succeeded) {
    constexpr float WonShake = 20;
    constexpr float LostShake = 50;
    constexpr int Vibrato = 10;
    SoundManager::Add(succeeded ? SoundManager::UpgradeSuccess : SoundManager::UpgradeFailed);
    ShakeObject(1, succeeded ? WonShake : LostShake, Part("Anvil"), Vibrato);
    Part(succeeded ? "Sparks" : "Smoke").Hide().Show();
    Tween::Opacity(Part("Rays"), succeeded ? 1 : 0, Beat / 2);
    Part("ResultText").SetColor(succeeded ? WonColor : LostColor);
}

/// Fades from the game to the piece alone in the dark.
Routine Enter(EquipmentPtr piece) {
    const Node icon = Part("itemIcon");
    RenderItemIcon(icon.SetScale(1), *piece);
    Part("ResultText").SetColor(WonColor);
    for (const Node part : {icon, Part("Rays"), Part("ResultText"), Part("Stones")}) {
        Tween::Opacity(part, 0, 0);
    }
    for (const char* part : {"closeButton", "Sparks", "Smoke"}) {
        Part(part).Hide();
    }
    UpgradeEffect::FadeOut();
    co_await WaitSeconds{Beat};
    // The panel is shown before the fade screen goes, so the game does not show through and
    // IsPlaying stays true at the handover.
    upgradeEffectPanel.Show();
    UpgradeEffect::ClearFade();
    Tween::Opacity(icon, 1, Beat);
}

void OfferClose() {
    // Close disables the button on a click, so it has to be made clickable again for each showing.
    Tween::Opacity(Part("closeButton").Show().SetInteractable(true).SetOpacity(0), 1, 2 * Beat);
}

/// Opens the item panel on what the upgrade has left in that place, unless the reload is still to come.
void Reopen(const OwnedPiece& equip) {
    if (Positions::AreSettled()) {
        ItemPanel::Open(equip.Reread());
    }
}

Routine ShakeObjectEffect(Finale finale, bool succeeded) {
    constexpr float PulseSeconds = 0.48F;
    const Node icon = Part("itemIcon");
    // Each pulse jumps to the larger scale and shrinks back to 1. The four last 1.92 seconds, and
    // then the hammer falls.
    for (const float scale : {1.6F, 1.3F, 1.4F, 1.5F}) {
        Tween::Scale(icon, scale, 0);
        Tween::Scale(icon, 1, PulseSeconds);
        co_await WaitSeconds{PulseSeconds};
    }
    Tween::Scale(icon, finale.scale, finale.seconds);
    Strike(succeeded);
}

// Takes the target by value: a coroutine keeps its own copy of such a parameter, while a reference
// could dangle after the first wait.
Routine Effect(UpgradeTarget target, bool succeeded) {
    constexpr float SuspenseSeconds = 3.5F;
    OwnedPiece& equip = target.equip;
    co_await Enter(equip.piece);
    co_await WaitSeconds{Beat};

    const Finale miss = CheckThisEquipmentIsAccessory(*equip) ? Destroy : Fail;
    SoundManager::Add(SoundManager::UpgradeMusic);
    // Runs beside this routine. The strike comes after 1.92 seconds and the text after 3.5, which
    // leaves about 1.6 seconds between them.
    StartRoutine(ShakeObjectEffect(succeeded ? Success : miss, succeeded));
    co_await WaitSeconds{SuspenseSeconds};

    // The piece is still the one from before the upgrade, hence the name with the next value.
    Part("ResultText")
        .SetText(succeeded ? Localize::Get("강화성공") + "\n\n" + equip->GetNameAndNextUpgradeValue()
                           : Localize::Get("강화실패"));
    Tween::Opacity(Part("ResultText"), 1, Beat);
    if (!succeeded) {
        ItemPanel::Close();
    }
    co_await WaitSeconds{Beat};

    OfferClose();
    // With the piece at position 7, an ingredient from 3 moves it to 6, while one from 9 leaves it
    // at 7. A worn piece keeps -1, as no ingredient lies lower.
    if (succeeded) {
        // The piece has moved up if its ingredient lay before it.
        equip.index -= target.ingredient && target.ingredient.index < equip.index ? 1 : 0;
        Reopen(equip);
    }
}

void ShowProgress(int level, int stones) {
    Part("ResultText").SetText(fmt::format("+ {}", level));
    Part("StonesLeft").SetText(fmt::format("( {} )", stones));
}

Routine ContinueEffect(OwnedPiece equip, std::vector<UpgradeEffect::Step> steps, int stones, bool ranOut) {
    co_await Enter(equip.piece);
    RenderItemIcon(Part("StoneIcon"), GetUpgradeStoneCode(*equip));
    ShowProgress(equip->upgrade, stones);
    Tween::Opacity(Part("ResultText"), 1, 2 * Beat);
    Tween::Opacity(Part("Stones"), 1, 2 * Beat);
    co_await WaitSeconds{Beat};

    for (const UpgradeEffect::Step& step : steps) {
        // The piece keeps its state from before the run, so each step takes off the same amount,
        // whether it succeeded or not: 20 stones at 3 a step read 17, 14, 11.
        stones -= GetRequireUpgradeStoneNumber(*equip);
        Strike(step.succeeded);
        ShowProgress(step.level, stones);
        co_await WaitSeconds{Beat};
    }
    if (ranOut) {
        Notification::NotifyErrorSound("강화재료부족");
    }
    co_await WaitSeconds{Beat};
    OfferClose();
    Reopen(equip);
}

Routine Leave() {
    // The dark screen covers the panel before that is hidden, and is itself hidden last, so
    // IsPlaying stays true until the game is back in view.
    UpgradeEffect::FadeOut();
    co_await WaitSeconds{Beat};
    upgradeEffectPanel.Hide();
    Tween::Fade(fadeScreen, 0, 2 * Beat);
    co_await WaitSeconds{2 * Beat};
    fadeScreen.Hide();
}

void Close(Node button) {
    SoundManager::Click();
    // A second click during the fade would start another Leave.
    button.SetInteractable(false);
    StartRoutine(Leave());
}

Routine RevealJewelLines(std::vector<StatLine> lines, bool doubleUpgrade) {
    const Node panel = Objects::upgradePanel;
    const Node list = panel.Descendant("item2").Child("Stats");
    ResetObjectList(list);
    panel.Descendant("Button_Upgrade").Hide();
    SoundManager::Add(SoundManager::UpgradeJewelShot);
    co_await WaitSeconds{Beat};

    for (const StatLine& line : lines) {
        SoundManager::Add(SoundManager::UpgradeJewelClick);
        AddStatLine(list, line);
        co_await WaitSeconds{Beat};
    }
    panel.Descendant("Text_UpgradeDesciption4").SetShown(doubleUpgrade).SetText(Localize::Get("더블강화성공"));
    SoundManager::Add(doubleUpgrade ? SoundManager::DoubleUpgradeJewel : SoundManager::UpgradeJewel);
    // Comes after the last line: four lines put the button 0.5 + 4 * 0.5 = 2.5 seconds after the
    // start.
    panel.Descendant("Button_Check").Show();
}

const Handlers EffectHandlers{{"UpgradeEffect.Close", Close}};

}  // namespace

void UpgradeEffect::FadeOut() {
    Tween::Fade(fadeScreen.Show(), 1, Beat);
}

void UpgradeEffect::ClearFade() {
    // Also sets the screen back to transparent, so the next FadeOut starts from clear.
    Tween::Fade(fadeScreen.Hide(), 0, 0);
}

void UpgradeEffect::EffectStart(const UpgradeTarget& target, bool succeeded) {
    StartRoutine(Effect(target, succeeded));
}

void UpgradeEffect::ContinueEffectStart(const OwnedPiece& equip, std::vector<Step> steps, int stoneCount,
                                        bool notEnoughIngredient) {
    StartRoutine(ContinueEffect(equip, std::move(steps), stoneCount, notEnoughIngredient));
}

bool UpgradeEffect::IsPlaying() {
    return fadeScreen.IsShown() || upgradeEffectPanel.IsShown();
}

// The texts are built before the routine starts, so neither piece has to outlive this call.
void Calculator::JewelUpgradeEffect(const Equipment& upgraded, const Equipment& beforeItem, bool doubleUpgrade) {
    // On the panel, so that closing it ends the reveal.
    Objects::upgradePanel.Start(
        RevealJewelLines(ParseStatLines(upgraded.RenderJewelUpgradeOption(&beforeItem)), doubleUpgrade));
}

}  // namespace quorvane
