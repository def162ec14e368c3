#pragma once

#include "engine/routines/routine.hpp"

namespace quorvane::MainPanel {

/// Shows the home screen and brings everything on it up to date.
Routine OnMainPanel();

}  // namespace quorvane::MainPanel
