#include "characters/faces/face_panel.hpp"

#include "engine/scene/registry.hpp"

namespace quorvane::FacePanel {

Routine Show(Node /*panel*/) {
    // TODO(characters)
    co_return;
}

// TODO(characters)
const Handlers FaceHandlers{{"FacePanel.OnClick", [] {}}};

}  // namespace quorvane::FacePanel
