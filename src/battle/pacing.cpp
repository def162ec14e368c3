#include "battle/pacing.hpp"

#include <utility>

#include "battle/state.hpp"
#include "engine/routines/scheduler.hpp"
#include "platform/random.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::Battle {
namespace {

thread_local Scheduler* borrowed = nullptr;

Scheduler& Routines() {
    thread_local Scheduler own;
    return borrowed != nullptr ? *borrowed : own;
}

const AtShutdown StopAtShutdown{StopRoutines};

}  // namespace

void Start(Routine routine) {
    const GameRandomOverride draws{BattleRandom()};
    Routines().Start(std::move(routine));
}

void StopRoutines() {
    Routines().Reset();
}

void StepRoutines(float seconds) {
    Routines().Step(seconds);
}

Scheduler* UseScheduler(Scheduler* scheduler) {
    return std::exchange(borrowed, scheduler);
}

WaitSeconds Pause(float seconds) {
    return {state.skipping ? 0.0F : seconds};
}

}  // namespace quorvane::Battle
