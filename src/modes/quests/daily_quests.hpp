#pragma once

namespace quorvane::DailyQuestPanelButton {

/// Draws the window of the daily quests.
void SettingPanel();

}  // namespace quorvane::DailyQuestPanelButton
