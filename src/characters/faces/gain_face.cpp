#include "characters/faces/gain_face.hpp"

namespace quorvane::GainFace {

Routine GainFaceEffect(std::vector<std::string> /*faces*/) {
    // TODO(characters)
    co_return;
}

}  // namespace quorvane::GainFace

namespace quorvane::GainFacePanelButton {

void ReshowingGainFacePanel() {
    // TODO(characters)
}

}  // namespace quorvane::GainFacePanelButton
