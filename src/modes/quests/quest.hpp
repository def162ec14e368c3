#pragma once

#include "data/quest_rules.hpp"

namespace quorvane::Quest {

/// Loot has been gained since the game started.
extern bool exploreGetItem;
RunMemory CurrentRunMemory();

/// Whether the current main quest, and the current contents quest, can be claimed.
bool CheckQuest();
bool CheckContentsQuest();

/// Opens the quest window on the main quests.
void ShowQuestPanel();
/// Turns the window to the main quests, be it open or not.
void OnQuestPanelAndRender();
/// Draws the open window's group again from a new record.
void RedrawQuestPanel();
void CloseQuestPanel();
/// Draws the list of achievements.
void ShowAchievementQuestRender();

/// Lights the home screen's quest button while the main quest can be claimed.
void OnOffCompleteQuestButtonEffect();

}  // namespace quorvane::Quest
