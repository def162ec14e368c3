#pragma once

namespace quorvane::ArenaPanel {

/// Draws `Game::rivalSeed` anew.
void SetRivalSeed();
/// Bring the two counts of the arena window up to date.
void ShowArenaCoin();
void ShowArenaKeyCount();

}  // namespace quorvane::ArenaPanel
