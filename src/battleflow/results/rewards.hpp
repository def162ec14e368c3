#pragma once

namespace quorvane::Battle {

/// Claims the reward of the battle that has just been won, and goes on to the result.
void ClaimReward();
/// Sends the record of the tower run that has just ended, and leaves.
void ClaimTowerRecord();

}  // namespace quorvane::Battle
