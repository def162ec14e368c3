#include "battleflow/results/leaving.hpp"

namespace quorvane::Battle {

Routine Out() {
    // TODO(battleflow)
    co_return;
}

}  // namespace quorvane::Battle
