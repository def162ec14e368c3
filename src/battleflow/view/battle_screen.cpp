/*
 * Connects the battle engine to the battle panel. BattleDriver installs the card view, advances
 * the engine every frame and disconnects both when it is destroyed. BattleScreen works while the
 * panel is up: it keeps the music going and draws the clocks from the battle's timer. SetBattleUI
 * prepares the panel for a battle according to its type, so the type must be set first. Both it
 * and the hiding of the panel clear the field of what an earlier battle left.
 */
#include "battleflow/view/battle_screen.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "battle/gauges.hpp"
#include "battle/lifecycle.hpp"
#include "battle/pacing.hpp"
#include "battleflow/view/card_view.hpp"
#include "battleflow/view/effect_pool.hpp"
#include "battleflow/view/rooms.hpp"
#include "data/game.hpp"
#include "data/localize.hpp"
#include "engine/routines/game_time.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "platform/shutdown.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using Battle::state;
using namespace Objects;

constexpr int Minute = 60;

// A static object, so the pointer given to the engine stays valid until BattleDriver takes it
// back.
CardView cardView;
// The minute last written on the crystal. The number is rewritten, and swells, only when this
// changes.
int beforeTimerMinutes = 0;
const ResetAtShutdown Reset{beforeTimerMinutes};

void ShowTowerTimer() {
    // A timer below zero shows 00:00, and 125.7 shows 02:05.
    const int seconds = std::max(static_cast<int>(state.timer), 0);
    battlePanel.Child("Timer").SetText(fmt::format("{:02}:{:02}", seconds / Minute, seconds % Minute));
}

/// The ring round the crystal shows the seconds, and the number in it the minutes.
void ShowCrystalClock() {
    constexpr float SwellScale = 5;
    constexpr float SwellSeconds = 5;

    const float timer = std::max(state.timer, 0.0F);
    // A timer of 150 seconds fills the ring by 30 / 60 = 0.5 and shows the number 2.
    tugOfWarCrystalSecondsImage.SetFill(std::fmod(timer, float{Minute}) / Minute);
    const int minutes = static_cast<int>(timer) / Minute;
    if (std::exchange(beforeTimerMinutes, minutes) != minutes) {
        tugOfWarCrystalMinutesText.SetText(std::to_string(minutes)).SetScale(SwellScale);
        Tween::Scale(tugOfWarCrystalMinutesText, 1, SwellSeconds).Ease(Ease::InExpo);
    }
}

void ClearField() {
    Battle::ResetRooms();
    Battle::ClearEffects();
    tugOfWarCrystal.StopRoutines();
    // A move that takes no time puts the crystal back in the middle at once.
    Tween::MoveY(tugOfWarCrystal, 0, 0);
    nowBattleNumberText.Hide();
    ccObjectPanel.Hide();
}

/// Starts the battle music again whenever it has run out.
Routine UpdateOne() {
    while (true) {
        co_await WaitSeconds{1};
        if (SoundManager::HasBgmEnded()) {
            SoundManager::BGM(SoundManager::neverEndingBattle);
        }
    }
}

/// Runs the battle engine, and shows it on the battle panel, for as long as the main scene is up.
class BattleDriver : public Component {
    void Awake() override { Battle::SetView(&cardView); }

    void Update() override { Battle::Update(GameTime::Delta()); }

    void OnDestroy() override {
        // Routines are stopped while the view is still set, since a running one may call it.
        Battle::StopRoutines();
        state.battling = false;
        Battle::SetView(nullptr);
    }
};

class BattleScreen : public Component {
    void OnShow() override { Owner().Start(UpdateOne()); }

    void OnHide() override {
        // The field is cleared only if the panel itself was hidden. If it still counts as shown,
        // the battle's cards stay.
        if (!Owner().IsShown()) {
            ClearField();
        }
    }

    void LateUpdate() override {
        // No bar has moved in power-saving mode, which may also end between two waves.
        if (std::exchange(savingPower_, Game::powerSavingMode) && !savingPower_) {
            // Reached only in the first frame after the mode is switched off, because savingPower_
            // holds the mode of the frame before.
            Battle::ResetGaugeAllBattlers();
        }
        if (state.battleType == BattleType::Tower) {
            ShowTowerTimer();
        }
        if (state.battling && !savingPower_ && !state.testBattle) {
            ShowCrystalClock();
        }
    }

    bool savingPower_ = false;
};

const ComponentType<BattleDriver> DriverType{"BattleDriver"};
const ComponentType<BattleScreen> ScreenType{"BattleScreen"};

}  // namespace

void CardView::SetBattleUI() {
    ClearField();
    for (const std::string_view control : {"PowerSavingModeButton", "NextTargetSet"}) {
        battlePanel.Child(control).SetShown(state.battleType != BattleType::Tutorial);
    }
    battlePanel.Child("Timer").SetShown(state.battleType == BattleType::Tower);
    expResultObj.Hide();
    Battle::ExhaustText(0);
}

// Level 0 or less writes an empty text, which is how SetBattleUI removes the line left by an
// earlier battle.
void Battle::ExhaustText(int level) {
    battlePanel.Child("ExhaustText").SetText(level > 0 ? fmt::format("{} {}", Localize::Get("피로수준"), level) : "");
}

void Battle::ResetTimerDisplay() {
    // Has to agree with the "0" written below. With an old value kept, a new battle starting at
    // that same minute would go on showing 0.
    beforeTimerMinutes = 0;
    tugOfWarCrystalSecondsImage.SetFill(0);
    tugOfWarCrystalMinutesText.SetText("0");
}

}  // namespace quorvane
