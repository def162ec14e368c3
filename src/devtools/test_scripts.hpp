#pragma once

#include <string>

#include "engine/routines/routine.hpp"

/// Developers' scripts: each is run by hand, and writes what it finds to the log.
namespace quorvane::TestScript {

/// Opens the web address of the tunable value "addressPS"; anything but http(s) is refused.
void OnClick();
/// Waits 0.1 s, then runs OnClick.
Routine cccccccccccc();
/// Logs every object of the scene whose x scale is 0.98 or less.
void FindUnder1Scale();
/// Logs the skills of one random battler.
void CheckRandomBattler();
/// Asks the server to credit bought goods, again every 3 s while it fails.
void CheckInAppPurchaseData();
Routine Retry();
/// Asks the server twice, 1.5 s apart, for a strong box's trophy. Only a developer's account receives it.
Routine dddddd();
/// Logs the first talent of the player's first character.
void OnClick2();
/// Twenty lines of four random skill codes, for level 25 and every class.
std::string CreateRandomSkillSet();

struct UpgradeCounts {
    int upgradeTryCount = 0;
    int up1Success = 0;
    int up1Fail = 0;
    int up11Success = 0;
    int up11Fail = 0;
    int up21Success = 0;
    int up21Fail = 0;
    int level = 0;
};
/// Upgrades one weapon from 0 to 30 by the usual chances, and logs the counts.
UpgradeCounts UpgradeSimulator();

}  // namespace quorvane::TestScript

namespace quorvane::TestLog {
/// These log nothing: they stand in for logging that this game does elsewhere.
void Log();
void ImportantLog();
void WebLog();
/// 87 calls of Log or ImportantLog, 0.3 s apart.
Routine LL();
Routine ILL();
}  // namespace quorvane::TestLog
