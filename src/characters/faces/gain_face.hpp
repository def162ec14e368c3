#pragma once

#include <string>
#include <vector>

#include "engine/routines/routine.hpp"

namespace quorvane {

/// Passes one of the server's switches through, and tells the player when it is off.
bool CheckInService(bool available);

namespace GainFace {

/// The collected portraits among the codes, the rarest last and otherwise in their order.
std::vector<std::string> SortFace(std::vector<std::string> faces);
/// Reveals the portraits that have been gained, one by one.
Routine GainFaceEffect(std::vector<std::string> faces);

}  // namespace GainFace

namespace GainFacePanelButton {

/// Redraws the open draw window.
void ReshowingGainFacePanel();

}  // namespace GainFacePanelButton
}  // namespace quorvane
