#pragma once

namespace quorvane::Quest {

/// Loot has been gained since the game started.
extern bool exploreGetItem;
/// Draws the list of achievements.
void ShowAchievementQuestRender();

/// Opens the quest window.
void ShowQuestPanel();
/// Lights the home screen's quest button while the main quest can be claimed.
void OnOffCompleteQuestButtonEffect();

}  // namespace quorvane::Quest
