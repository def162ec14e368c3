#pragma once

#include <string>
#include <vector>

#include "battle/types.hpp"
#include "devtools/dev_settings.hpp"
#include "engine/routines/routine.hpp"

/// Developers' test battles: the real engine on sides from the settings, with no reward and no server call.
namespace quorvane::Battle {

/// What a test battle keeps beside the battle's own state. It lives until the game shuts down.
struct TestBattle {
    /// Each side as it was set up, in side order.
    Battlers allyRecord;
    Battlers enemyRecord;
    /// For each record member, its skill codes each followed by "/", as at the start of the fight.
    std::vector<std::string> allySkillsDataString;
    std::vector<std::string> enemySkillsDataString;
    /// The streaks of the balance simulation.
    int allyWin = 0;
    int enemyWin = 0;
    /// The skill-table row of the skill test; row 0 is the header.
    int testSkillIndex = 0;
    /// Test battles fought since the program started.
    int battlesFought = 0;
};

extern TestBattle test;

/// Builds both sides and both records from the settings, after emptying them. A name of `specificEnemy` that the enemy
/// table lacks is logged and left out.
void TestSet(const DeveloperSettings& settings);

/// Sets up and starts a test battle on the battle's clock; refuses, with a log line, when a side would be empty.
Routine TestProcess();
/// Ends whatever the battle engine is doing and starts TestProcess.
void StartTestBattle();

/// Before a fight: the skills texts of both records.
void WriteSkillsDataStrings();
/// The larger streak, which the timer and the power-saving screen show.
int LeadingStreak();

// The skill test.
/// An empty hook, called after every step.
void SkillTestMode();
void SkillTestBattle();
void SkillTextBattlePrev();
/// Gives every configured test character only the skill of row `testSkillIndex`.
void TestSkillSetting(DeveloperSettings& settings);

/// A side battler of a character, logging its skills when `getSkillDebug` is set.
BattlerPtr MakeTestBattler(const Character& character, const DeveloperSettings& settings);

}  // namespace quorvane::Battle
