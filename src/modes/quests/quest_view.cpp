#include "modes/quests/quest_view.hpp"

namespace quorvane::QuestView {

void ShowImportantQuests() {
    // TODO(modes)
}

}  // namespace quorvane::QuestView
