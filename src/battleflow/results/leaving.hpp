#pragma once

#include "engine/routines/routine.hpp"

namespace quorvane::Battle {

/// Leaves the battle for the home screen.
Routine Out();

}  // namespace quorvane::Battle
