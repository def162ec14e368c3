#pragma once

namespace quorvane::Arena {

inline constexpr int RivalsPerFloor = 3;
inline constexpr int RivalCount = 60;

/// The arena coins for beating a rival, numbered from 0.
int RivalWinCoins(int rivalNumber);
/// The arena coins for beating another player's team, by the winner's score before the fight.
int PvPWinCoins(int ownScore);

}  // namespace quorvane::Arena
