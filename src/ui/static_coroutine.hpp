#pragma once

#include <utility>

#include "engine/routines/routine.hpp"

namespace quorvane::StaticCoroutine {

/// Runs a routine on the shared runner, where it outlives the caller's object. Its first step runs inside this call,
/// and the handle's Stop() ends this routine and no other.
inline RoutineHandle DoCoroutine(Routine routine) {
    return StartRoutine(std::move(routine));
}

}  // namespace quorvane::StaticCoroutine
