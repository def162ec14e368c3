#include "characters/faces/face_panel.hpp"

namespace quorvane::FacePanel {

Routine Show(Node /*panel*/) {
    // TODO(characters)
    co_return;
}

}  // namespace quorvane::FacePanel
