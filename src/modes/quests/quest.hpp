#pragma once

namespace quorvane::Quest {

/// Loot has been gained since the game started.
extern bool exploreGetItem;
/// Draws the list of achievements.
void ShowAchievementQuestRender();

}  // namespace quorvane::Quest
