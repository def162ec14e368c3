#include "modes/quests/quest.hpp"

#include "platform/shutdown.hpp"

namespace quorvane::Quest {

bool exploreGetItem = false;
const ResetAtShutdown Reset{exploreGetItem};

void ShowAchievementQuestRender() {
    // TODO(modes)
}

void ShowQuestPanel() {
    // TODO(modes)
}

void OnOffCompleteQuestButtonEffect() {
    // TODO(modes)
}

}  // namespace quorvane::Quest
