#pragma once

/// Each claims the current step of a chain, whose test the caller has made, and shows what comes of it.
namespace quorvane::Quest {

void CheckAndReward();
void CheckAndRewardContentsQuest();
void CheckAndRewardStageGroup();

}  // namespace quorvane::Quest
