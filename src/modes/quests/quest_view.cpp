/*
 * Redraws the quest tracker from scratch on each call. It clears the old rows, picks one case by
 * how far the quests have come, and adds at most one row, cloned from a template that stays in the
 * tracker. Main quests come first, then contents quests, then a hint about the next boss.
 */
#include "modes/quests/quest_view.hpp"

#include "data/game.hpp"
#include "data/quest_rules.hpp"
#include "data/stage_groups.hpp"
#include "data/strings.hpp"
#include "engine/text/rich_text.hpp"
#include "modes/quests/quest_goals.hpp"
#include "modes/quests/quest_looks.hpp"
#include "ui/home/main_navigation.hpp"
#include "ui/objects.hpp"

namespace quorvane::QuestView {
namespace {

/// The row template and the two markers.
constexpr int FixedChildren = 3;

void AddTrackerRow(Node tracker, std::string text, void (*jump)()) {
    const Node row = tracker.Child("viewQuestObject").Clone(tracker).Show().OnClick(jump);
    row.Child("text").SetText(std::move(text));
}

// Tags are stripped from the title before the mark is joined on, so the mark keeps its own colour.
std::string RowText(const QuestGoal& goal) {
    const std::string mark = goal.complete ? "\n" + QuestLooks::CompletedMark("yellow") : "";
    return WithoutTags(goal.title) + mark;
}

void ShowMainQuest(Node tracker) {
    QuestGoal goal = Quest::MainGoal();
    // The first quest is an invitation to open the window.
    if (Contains(goal.title, Localize::Get("첫퀘스트문구"))) {
        goal.title = Localize::Get("첫퀘스트ViewQuest문구");
    }
    AddTrackerRow(tracker, RowText(goal), FastMove::QuestPanel);
}

/// Names the stage that opens the next boss, while the player is between the two.
void ShowNextBounty(Node tracker, const PlayerData& player) {
    const int boss = player.clearedBoss;
    // No stage pair exists before the first cleared boss or after the last one, so both lookups
    // below are skipped.
    if (boss <= 0 || boss >= Calculator::GetIntVariousData("BossStageMax")) {
        return;
    }
    const int previous = Game::bossStageDB.GetRequireClearStage(boss);
    const int next = Game::bossStageDB.GetRequireClearStage(boss + 1);
    // If boss 3 needs stage 30 and boss 4 needs stage 40, the row shows while the cleared stage is
    // 30 to 39.
    if (previous <= player.clearedStage && player.clearedStage < next) {
        const std::string text = Localize::Get("다음현상금오픈") + " " + Calculator::GetStageNumberName(next);
        AddTrackerRow(tracker, text, FastMove::Stage);
    }
}

}  // namespace

void ShowImportantQuests() {
    const bool onMainQuests = !Quest::CheckContentsUnlockQuestCondition();
    // At most one of the two flags is set; with neither, the boss hint gets its turn.
    const bool onContentsQuests = !onMainQuests && !Quest::CheckAchievementQuestCondition();

    const Node tracker = Objects::mainPanel.Child("ViewQuest");
    tracker.DestroyChildren(FixedChildren);
    tracker.Child("MainQuestBar").SetShown(onMainQuests);
    tracker.Child("ImportantAlert").SetShown(onContentsQuests);

    if (onMainQuests) {
        ShowMainQuest(tracker);
    } else if (onContentsQuests) {
        AddTrackerRow(tracker, RowText(Quest::ContentsGoal()), FastMove::ContentsUnlockQuest);
    } else {
        ShowNextBounty(tracker, *Game::player);
    }
}

}  // namespace quorvane::QuestView
