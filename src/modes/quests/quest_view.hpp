#pragma once

namespace quorvane::QuestView {

/// Rebuilds the home screen's quest tracker.
void ShowImportantQuests();

}  // namespace quorvane::QuestView
