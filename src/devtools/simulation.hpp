#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/types.hpp"
#include "devtools/dev_settings.hpp"
#include "engine/routines/routine.hpp"

/// The balance simulation: after every test battle it counts streaks, writes notable teams to a CSV file, keeps or
/// regenerates each side by the fix condition and fights again.
namespace quorvane::Battle {

/// The rematch that every end of a test battle starts.
Routine ReBattleToTestBattle();

/// Step 4 of the rematch: streaks, files and the next sides, by the fix condition.
void HandleFixCondition(const DeveloperSettings& settings);
/// Regenerates a side and its record. The enemies come from `specificEnemy` again with `fixedSpecificEnemy`.
void AllyReset(const DeveloperSettings& settings);
void EnemyReset(const DeveloperSettings& settings);

/// A record member in a few lines: stats, race, skills and class points.
std::string MemberSummary(const Battler& member, bool ally, std::string_view skillsText);
/// One CSV line of a team, without its line end: 48 cells for each member and the streak, each followed by ",".
std::string ToCsv(const Battlers& team, int streak, const std::vector<std::string>& skillsTexts);

/// Waits between tries to write; the real one blocks the caller.
using Sleeper = std::function<void(std::chrono::milliseconds)>;
/// Appends the line to the file, trying five times in all. Returns whether it was written.
bool AppendCsvLine(const std::filesystem::path& file, std::string_view line, const Sleeper& sleep);
/// Writes a team to `fileName`.csv in the working folder, when `saveResult` is set.
void SaveCSV(const Battlers& team, int streak, const DeveloperSettings& settings);

/// Told at the start of every rematch, before anything changes: the headless runner counts battles with it.
void OnTestBattleEnded(std::function<void()> listener);

}  // namespace quorvane::Battle
