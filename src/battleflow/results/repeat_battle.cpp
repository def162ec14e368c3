#include "battleflow/results/repeat_battle.hpp"

#include "platform/shutdown.hpp"

namespace quorvane::RepeatBattle {

int count = 0;
const ResetAtShutdown Reset{count};

}  // namespace quorvane::RepeatBattle

namespace quorvane::Calculator {

std::string ShowRepeatBattleRemainNumberText() {
    // TODO(battleflow)
    return {};
}

}  // namespace quorvane::Calculator
