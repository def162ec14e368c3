#pragma once

#include <string>
#include <vector>

#include "engine/routines/routine.hpp"

namespace quorvane::GainFace {

/// Reveals the portraits that have been gained.
Routine GainFaceEffect(std::vector<std::string> faces);

}  // namespace quorvane::GainFace

namespace quorvane::GainFacePanelButton {

/// Redraws the open draw window.
void ReshowingGainFacePanel();

}  // namespace quorvane::GainFacePanelButton
