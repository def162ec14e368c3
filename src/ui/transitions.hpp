#pragma once

#include "engine/routines/routine.hpp"

/// The two curtains between the menus and a battle. Neither closes in power-saving mode.
namespace quorvane::Calculator {

/// The two halves close within a second.
Routine OnTransition();
Routine OffTransition();

/// The ten strips close within a second, and open by sliding sideways pair by pair.
void OnTransition2();
Routine OffTransition2();

}  // namespace quorvane::Calculator
