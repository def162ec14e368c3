#pragma once

#include "engine/routines/routine.hpp"

/// The battle's own clock. Its routines advance only with Update(), so nothing else in the game can disturb them.
namespace quorvane::Battle {

/// The pause after each repetition of a skill.
inline constexpr float AttackDelay = 0.35F;

/// Starts a routine of the battle. It runs up to its first wait inside this call.
void Start(Routine routine);
/// Cancels everything that is still under way: actions, trails, wave changes.
void StopRoutines();
void StepRoutines(float seconds);

/// A wait that lasts a single frame while the battle is skipping.
WaitSeconds Pause(float seconds);

}  // namespace quorvane::Battle
