#include "modes/arena/arena_panel.hpp"

namespace quorvane::ArenaPanel {

void SetRivalSeed() {
    // TODO(modes)
}

void ShowArenaCoin() {
    // TODO(modes)
}

void ShowArenaKeyCount() {
    // TODO(modes)
}

}  // namespace quorvane::ArenaPanel
