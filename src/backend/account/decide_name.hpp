#pragma once

/// The name entry of a new account, which ends in the tutorial battle.
namespace quorvane::DecideName {

/// Opens it. Only the first call of a run does so, and none after `Dismiss`.
void NewPlayerData();
/// The account has a name and a character.
void Dismiss();

}  // namespace quorvane::DecideName
