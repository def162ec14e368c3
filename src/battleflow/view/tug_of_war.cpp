/*
 * Turns the health left on both sides into the height of a crystal and fills a bar to match. While
 * the component lives, its loop looks at state.tugOfWar every tenth of a second, lowers it and has
 * SetTugOfWar start MoveCrystal. ResetTugOfWar goes past that loop and moves the crystal directly.
 * LateUpdate reads only the crystal's position, so the bar follows either movement.
 */
#include "battleflow/view/tug_of_war.hpp"

#include <algorithm>
#include <utility>

#include "battle/battler.hpp"
#include "battle/state.hpp"
#include "battleflow/view/card_view.hpp"
#include "data/game.hpp"
#include "engine/scene/registry.hpp"
#include "engine/tween/tween.hpp"
#include "ui/objects.hpp"

namespace quorvane {
namespace {

using Battle::state;
using Objects::tugOfWarCrystal;

constexpr float Reach = 361.39F;
constexpr float NewWaveReach = 436;
constexpr float OneTenth = 0.1F;
constexpr float ShakePause = 0.07F;
constexpr float MoveTugOfWarDuration = 1.05F;
constexpr float NewWaveSeconds = 1.5F;

/// The health left to a side that once had `count` battlers, from 0 to 1.
float HpShare(const Battlers& side, int count) {
    float sum = 0;
    for (const BattlerPtr& battler : side) {
        // Clamped so that a battler below zero takes nothing from the others. Dividing by the
        // original count keeps the fallen in the sum: ratios 1 and 0.5 left of four give 0.375.
        sum += std::max(battler->HpRatio(), 0.0F);
    }
    return count > 0 ? sum / static_cast<float>(count) : 0;
}

Routine MoveCrystal(bool shaking) {
    co_await WaitRealSeconds{OneTenth};
    const float allyHpPercent = HpShare(state.ally, state.allyCount);
    const float enemyHpPercent = HpShare(Battle::Enemy(), state.enemyCount);
    float lead = allyHpPercent - enemyHpPercent;
    // A beaten side sends the crystal all the way: allies at 0.2 against 0 give a lead of 1, not
    // 0.2. If both are at 0, the allies count as beaten.
    if (allyHpPercent <= 0 || enemyHpPercent <= 0) {
        lead = allyHpPercent <= 0 ? -1 : 1;
    }
    if (shaking) {
        co_await WaitSeconds{ShakePause};
    }
    Tween::MoveY(tugOfWarCrystal, lead * Reach, MoveTugOfWarDuration);
}

/// However many hits land within a tenth of a second, they move the crystal once.
Routine UpdateOneTenth() {
    while (true) {
        co_await WaitRealSeconds{OneTenth};
        // The mode is tested first, so while power saving is on the flag stays raised and is
        // answered once the mode is off.
        if (!Game::powerSavingMode && std::exchange(state.tugOfWar, false)) {
            Battle::View().SetTugOfWar(state.tugOfWarDealed);
        }
    }
}

class TugOfWar : public Component {
    void OnShow() override {
        allyShare_ = Owner().Child("AllyShare");
        Owner().Start(UpdateOneTenth());
    }

    // Height 0 fills half the bar; a quarter of the bar's height above that fills 0.75.
    void LateUpdate() override { allyShare_.SetFill(0.5F + (tugOfWarCrystal.Position().y / allyShare_.Size().y)); }

    Node allyShare_;
};

const ComponentType<TugOfWar> TugOfWarType{"TugOfWar"};

}  // namespace

void CardView::SetTugOfWar(bool shaking) {
    if (state.allyCount > 0 && state.enemyCount > 0 && !state.skipping) {
        tugOfWarCrystal.Start(MoveCrystal(shaking));
    }
}

void Battle::ResetTugOfWar() {
    if (!Game::powerSavingMode) {
        // Takes the enemy's share as 1: allies at 0.75 give -0.25 * 436 = -109, and unhurt allies
        // give 0.
        Tween::MoveY(tugOfWarCrystal, (HpShare(state.ally, state.allyCount) - 1) * NewWaveReach, NewWaveSeconds);
    }
}

}  // namespace quorvane
