#pragma once

namespace quorvane::Quit {

/// Frees the account for other devices and then closes the game. If the first fails, the game stays open.
void QuitProcess();

/// For a game that closes whatever happens: tries to free the account, and waits for no answer.
void ReleaseDevice();

}  // namespace quorvane::Quit
