#include "battleflow/view/battle_screen.hpp"

namespace quorvane::Battle {

void ClearDeadBattlerObjects() {
    // TODO(battleflow)
}

}  // namespace quorvane::Battle
