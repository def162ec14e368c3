#pragma once

#include <string>

namespace quorvane::ArenaPanel {

/// Draws `Game::rivalSeed` anew.
void SetRivalSeed();
/// Bring the two counts of the arena window up to date.
void ShowArenaCoin();
void ShowArenaKeyCount();

/// The keys held and their cap: "2 / 5".
std::string GetArenaKeyCountString();

}  // namespace quorvane::ArenaPanel

namespace quorvane::ArenaPanelButton {

/// Opens the arena window on its ladder of rivals.
void OnLoadPanel();

}  // namespace quorvane::ArenaPanelButton
