#pragma once

#include "engine/routines/routine.hpp"

namespace quorvane {
class Scheduler;
}

/// The battle's own clock. Its routines advance only with its steps, so nothing else in the game can disturb them.
namespace quorvane::Battle {

/// The pause after each repetition of a skill.
inline constexpr float AttackDelay = 0.35F;

/// Starts a routine of the battle. It runs up to its first wait inside this call.
void Start(Routine routine);
/// Cancels everything that is still under way: actions, trails, wave changes.
void StopRoutines();
void StepRoutines(float seconds);

/// Makes `scheduler` the one that runs this thread's battle routines, or the thread's own for null, and returns the
/// one that did before (null for the thread's own).
Scheduler* UseScheduler(Scheduler* scheduler);

/// A wait that lasts a single step while the battle is skipping.
WaitSeconds Pause(float seconds);

}  // namespace quorvane::Battle
