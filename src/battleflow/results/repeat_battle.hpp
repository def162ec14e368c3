#pragma once

#include <string>

namespace quorvane::RepeatBattle {

/// Battles fought in this series.
extern int count;

}  // namespace quorvane::RepeatBattle

namespace quorvane::Calculator {

/// How far a series of battles has come: "3 / 10".
std::string ShowRepeatBattleRemainNumberText();

}  // namespace quorvane::Calculator
