#include "battle/pacing.hpp"

#include <utility>

#include "battle/state.hpp"
#include "engine/routines/scheduler.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::Battle {
namespace {

Scheduler scheduler;
const AtShutdown StopAtShutdown{StopRoutines};

}  // namespace

void Start(Routine routine) {
    scheduler.Start(std::move(routine));
}

void StopRoutines() {
    scheduler.Reset();
}

void StepRoutines(float seconds) {
    scheduler.Step(seconds);
}

WaitSeconds Pause(float seconds) {
    return {state.skipping ? 0.0F : seconds};
}

}  // namespace quorvane::Battle
