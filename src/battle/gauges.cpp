/*
 * Decides who acts next by letting gauges fill with speed until one passes the shared maximum.
 * SetBattlerIndex gathers both sides into `state.battlers`, which nearly everything here walks, so
 * it has to run before the maximum is set or gauges are filled. FillGauges stores each gain in
 * `gaugeUpValue`, from which CalcNextTurnBattler looks ahead, while ChooseActor reads only the
 * gauges as they stand.
 */
#include "battle/gauges.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>

#include "battle/arithmetic.hpp"
#include "battle/battle_view.hpp"
#include "battle/battler.hpp"
#include "battle/state.hpp"
#include "battle/targeting.hpp"

namespace quorvane::Battle {
namespace {

// With a top speed of 200 the maximum is 100, so at its full rate the fastest battler needs about
// half a second to fill.
constexpr float MaxGaugeShareOfSpeed = 0.5F;
constexpr int BehindOneRatePercent = 85;
constexpr int FarBehindRatePercent = 70;
/// From this position on a target is far behind, even if everyone in front of it is hidden.
constexpr std::ptrdiff_t FarPosition = 5;
constexpr int HiddenRatePercent = 50;
constexpr int PursuitRatePercent = 50;

/// The hidden battlers from the front up to and including `index`.
std::ptrdiff_t CountHidden(const Battlers& side, std::ptrdiff_t index) {
    return std::ranges::count_if(side.begin(), side.begin() + (index + 1), &Battler::IsHidden);
}

/// Whether everyone in front of `index` is hidden.
bool IsTargetHidden(const Battlers& side, std::ptrdiff_t index) {
    // For index 0 the count covers nobody and 0 equals 0, so the front battler can be reached at
    // full rate.
    return CountHidden(side, index - 1) == index;
}

/// The percentage of its speed at which a battler's gauge fills while it aims at this target.
int ReachPercent(const Battler* target) {
    if (target == nullptr) {
        return FarBehindRatePercent;
    }
    const Battlers& side = OwnSide(*target);
    const std::ptrdiff_t index = std::ranges::find(side, target, &BattlerPtr::get) - side.begin();
    // Also catches a target that is not found, whose index equals the size of the side.
    if (index >= std::min(std::ssize(side), FarPosition)) {
        return FarBehindRatePercent;
    }
    if (IsTargetHidden(side, index)) {
        return 100;
    }
    // Hidden battlers do not count as standing in the way. At index 2 with one hidden in front, 2
    // - 1 = 1 gives 85 percent; with none hidden, 2 gives 70.
    return index - CountHidden(side, index - 1) == 1 ? BehindOneRatePercent : FarBehindRatePercent;
}

void AdjustGauges(int oldMaximum, int newMaximum) {
    // The first maximum has no earlier one to scale from, and dividing by zero would spoil the
    // gauges.
    if (oldMaximum == 0) {
        return;
    }
    const float factor = static_cast<float>(newMaximum) / static_cast<float>(oldMaximum);
    for (const BattlerPtr& battler : state.battlers) {
        // Fractions are dropped: when the maximum goes from 100 to 150, a gauge of 33 becomes 49,
        // not 49.5.
        battler->SetGauge(std::trunc(factor * battler->gauge));
    }
}

// Compares the speeds of this moment, so it stays right when they have changed since the order was
// built. Of equals it gives the first in the order, and null when there is nobody.
BattlerPtr Fastest() {
    const auto fastest = std::ranges::max_element(state.battlers, {}, &Battler::GetSpeed);
    return fastest == state.battlers.end() ? nullptr : *fastest;
}

}  // namespace

void SetBattlerIndex() {
    Battlers& order = state.battlers;
    order.clear();
    for (const Battlers* side : {&std::as_const(state.ally), &Enemy()}) {
        for (const BattlerPtr& battler : *side) {
            // Inserts behind those of equal speed. Together with visiting the allies first, this
            // is what settles ties.
            order.insert(std::ranges::upper_bound(order, battler->GetSpeed(), std::greater{}, &Battler::GetSpeed),
                         battler);
        }
    }
}

void SetMaxGauge() {
    if (const BattlerPtr fastest = Fastest()) {
        const int maximum = Scaled(fastest->GetSpeed(), MaxGaugeShareOfSpeed);
        // Must come before the new maximum is stored, since the scaling needs the old one.
        AdjustGauges(state.maxGauge, maximum);
        state.maxGauge = maximum;
    }
}

float GaugePoints(float percent) {
    return Calculator::PercentValue(static_cast<float>(state.maxGauge), percent);
}

// The reductions build on each other: speed 400 aimed one behind the front gives 340, a hidden
// battler then gets 170, and a retreat leaves 85.
int GaugeRate(Battler& battler) {
    int rate = battler.GetSpeed();
    if (const int reach = ReachPercent(SetTargetForBasicAttack(battler)); reach < 100) {
        rate = PercentOf(rate, reach);
    }
    if (battler.IsHidden()) {
        rate = PercentOf(rate, HiddenRatePercent);
    }
    return state.retreating ? PercentOf(rate, PursuitRatePercent) : rate;
}

// Filling and choosing run in most steps between actions, and so reach the thread's battle once each.

void FillGauges(float seconds) {
    const State& battle = state;
    if (battle.ally.empty() || !battle.enemy || battle.enemy->empty()) {
        return;
    }
    for (const BattlerPtr& battler : battle.battlers) {
        // Those skipped keep both their gauge and their last `gaugeUpValue`.
        if (battler->basicAttack == Character::BasicAttackType::NotAttack || (battler->isAlly && battle.retreating)) {
            continue;
        }
        battler->gaugeUpValue = seconds * static_cast<float>(GaugeRate(*battler));
        battler->SetGauge(battler->gauge + battler->gaugeUpValue);
    }
    View().GaugesFilled();
}

BattlerPtr ChooseActor() {
    const State& battle = state;
    const auto maxGauge = static_cast<float>(battle.maxGauge);
    const BattlerPtr* actor = nullptr;
    for (const BattlerPtr& battler : battle.battlers) {
        const bool ready = battler->gauge > maxGauge;
        // Accepting equality lets the later one in the order win a tie. The pointer leads into the
        // list, so only the chosen battler is copied.
        if (ready && (actor == nullptr || battler->gauge >= (*actor)->gauge)) {
            actor = &battler;
        }
    }
    return actor != nullptr ? *actor : nullptr;
}

BattlerPtr CalcNextTurnBattler() {
    constexpr int MaxPasses = 1000;
    // A gauge that does not grow cannot be projected, so one such battler is enough to answer with
    // the fastest instead.
    if (std::ranges::any_of(state.battlers, [](const BattlerPtr& battler) { return battler->gaugeUpValue <= 0; })) {
        return Fastest();
    }
    for (int pass = 1; pass <= MaxPasses; ++pass) {
        for (const BattlerPtr& battler : state.battlers) {
            // With gauge 40, gain 20 and maximum 100, the battler gets there on pass 3. Within one
            // pass the earlier in the order wins, even if another gauge would be higher.
            const float gauge = battler->gauge + (static_cast<float>(pass) * battler->gaugeUpValue);
            if (gauge >= static_cast<float>(state.maxGauge)) {
                return battler;
            }
        }
    }
    return nullptr;
}

void ResetGaugeAllBattlers() {
    for (const BattlerPtr& battler : state.battlers) {
        View().RenderGauge(*battler);
    }
}

}  // namespace quorvane::Battle
