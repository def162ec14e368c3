#pragma once

#include <string>
#include <string_view>

#include "data/fwd.hpp"

/// The tests of the three quest chains. The window shows them and the server enforces them.
namespace quorvane::Quest {

/// The code of the main quest after the last.
inline constexpr std::string_view EndQuest = "endQuest";
inline constexpr int ContentsSteps = 7;

/// What the player has done since the game started, of which the record knows nothing or not yet.
struct RunMemory {
    bool gotLoot = false;
    bool jewelDungeonSetUp = false;
    bool expDungeonWon = false;
    bool goldDungeonWon = false;
};

/// A cell of the Quest table, such as "equip" or "level:10", split at its colon. It refers to the text given.
struct MainQuestCode {
    explicit MainQuestCode(std::string_view code);

    std::string_view word;
    std::string_view argument;
};

/// The code of the first main quest that is not completed, or `EndQuest`.
std::string GetQuestData(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
/// A malformed or unknown code never holds.
bool CheckCondition(std::string_view questData, const RunMemory& memory, const PlayerData& player = CurrentPlayer());

/// Whether the contents quests, and the achievements, are open.
bool CheckContentsUnlockQuestCondition(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckAchievementQuestCondition(const PlayerData& player = CurrentPlayer());

/// Whether the current step of the contents quests is done.
bool CheckContentsStep(const RunMemory& memory, const PlayerData& player = CurrentPlayer());

}  // namespace quorvane::Quest

namespace quorvane::QuestClearStageGroup {

/// The last stage of a group, counted from 0; 0 when there is no such group.
int GetRequireClearStage(int questNumber, const Tables& tables = GameTables());
/// Whether a group's reward is left and its last stage is cleared.
bool GetCompleteCheck(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());

}  // namespace quorvane::QuestClearStageGroup
