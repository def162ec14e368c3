#pragma once

/// A dark, slow and silent screen for long runs of battles. Scene files enter it with "PowerSavingMode.OnClick".
namespace quorvane::PowerSavingMode {

/// What the screen shows during a developer's test battle: the wins of the side that leads.
void SetTestBattleWins(int wins);

}  // namespace quorvane::PowerSavingMode
