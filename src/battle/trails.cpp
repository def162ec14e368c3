/*
 * Picks how an action's trails fly and ties each strike to the landing of its trail. The path and
 * the duration are drawn once into the shared state and read by each trail as it starts, so they
 * have to be set before the first one flies.
 */
#include "battle/trails.hpp"

#include "battle/battle_view.hpp"
#include "battle/pacing.hpp"
#include "battle/state.hpp"
#include "data/chance.hpp"

namespace quorvane::Battle {
namespace {

constexpr float ShortestFlight = 0.3F;
constexpr float LongestFlight = 0.36F;
constexpr float StraightFlightShare = 0.76F;

}  // namespace

void SetTrailType() {
    state.trailDuration = Calculator::GetRandom(ShortestFlight, LongestFlight);
    // A lone battler on either side rules out the straight path here, though StraightSpecificSkill
    // can still force it afterwards.
    const bool mayFlyStraight = state.ally.size() != 1 && Enemy().size() != 1;
    if (mayFlyStraight && Calculator::RandomProbability(2)) {
        state.trailType = TrailType::Straight;
    } else {
        state.trailType = Calculator::RandomProbability(2) ? TrailType::Circle : TrailType::Reverse;
    }
}

void StraightSpecificSkill(const Skill& skill) {
    if (skill.code == "작열 광선" || skill.code == "파워샷") {
        state.trailType = TrailType::Straight;
    }
}

Routine HitTrailEffect(BattlerPtr self, BattlerPtr target, TrailEffect effect, Strike onLanding) {
    state.lastEffect = effect;
    // Worked out before the wait, so a later draw does not change a trail in flight. A straight
    // one takes 0.76 of the time: 0.3 becomes 0.228.
    const float flight = state.trailDuration * (state.trailType == TrailType::Straight ? StraightFlightShare : 1);
    if (!state.skipping) {
        View().Trail(*self, *target, effect, state.trailType, flight);
    }
    // Outside the check above: skipping drops the picture, but the strike must still be made.
    co_await Pause(flight);
    if (onLanding != nullptr) {
        onLanding(*self, *target);
    }
}

void FlyTrails(const BattlerPtr& self, const Battlers& targets, TrailEffect effect, Strike onLanding) {
    for (const BattlerPtr& target : targets) {
        Start(HitTrailEffect(self, target, effect, onLanding));
    }
}

}  // namespace quorvane::Battle
