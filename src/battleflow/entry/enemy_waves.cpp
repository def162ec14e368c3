#include "battleflow/entry/enemy_waves.hpp"

namespace quorvane::Calculator {

void SetThisEnemies(const std::vector<std::string>& /*names*/) {
    // TODO(battleflow)
}

}  // namespace quorvane::Calculator
