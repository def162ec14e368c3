#pragma once

#include "engine/routines/routine.hpp"

namespace quorvane::MainPanel {

/// Shows the home screen and brings everything on it up to date.
Routine OnMainPanel();

/// Shows the lock mark of every button whose content is closed, here and in the character and item windows.
void SetActiveFalseLockButton();

/// A window over the home screen has closed: what was done there may have changed what the home screen says.
void OnUncovered();

}  // namespace quorvane::MainPanel

namespace quorvane::Alerts {

/// A boss stage has just opened; the next return to the home screen says so.
extern bool newBounty;

}  // namespace quorvane::Alerts
