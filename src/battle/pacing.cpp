/*
 * Runs the battle's routines on one scheduler per thread, either the thread's own or one lent
 * through UseScheduler.
 */
#include "battle/pacing.hpp"

#include <utility>

#include "battle/state.hpp"
#include "engine/routines/scheduler.hpp"
#include "platform/random.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::Battle {
namespace {

thread_local constinit Scheduler* borrowed = nullptr;
/// The one that runs the routines now: `borrowed`, or else the thread's own.
thread_local constinit Scheduler* running = nullptr;

Scheduler& Routines() {
    // Chosen on first use and then kept, so the thread's own scheduler is made only if it is
    // needed.
    if (running == nullptr) {
        thread_local Scheduler own;
        running = borrowed != nullptr ? borrowed : &own;
    }
    return *running;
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
    // Forgets the choice, so that the next call of Routines picks again; without this the old
    // scheduler would stay in use.
    running = nullptr;
    return std::exchange(borrowed, scheduler);
}

WaitSeconds Pause(float seconds) {
    return {state.skipping ? 0.0F : seconds};
}

}  // namespace quorvane::Battle
