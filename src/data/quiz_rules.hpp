#pragma once

#include <chrono>

namespace quorvane::Quiz {

inline constexpr int RewardGold = 100;
/// No quiz is asked, or paid, for this long after a right answer.
inline constexpr std::chrono::seconds Pause{1800};

}  // namespace quorvane::Quiz
