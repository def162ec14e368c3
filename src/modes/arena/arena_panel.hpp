#pragma once

#include <string>

namespace quorvane::ArenaPanel {

/// Draws the three counters and the ladder of rivals.
void Render();
void ShowArenaCoin();
void ShowArenaKeyCount();
void ShowScore();

/// The keys held and their cap: "2 / 5".
std::string GetArenaKeyCountString();

/// Draws `Game::rivalSeed` anew: which of its three rivals each completed floor offers.
void SetRivalSeed();
/// Lets one floor offer another rival.
void ResetRivalSeed(int floor);

}  // namespace quorvane::ArenaPanel

namespace quorvane::ArenaPanelButton {

/// Opens the arena window on its ladder of rivals.
void OnLoadPanel();

}  // namespace quorvane::ArenaPanelButton
