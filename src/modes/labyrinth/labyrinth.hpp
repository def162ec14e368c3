#pragma once

#include <string>

namespace quorvane::Labyrinth {

/// Draws the window from the player's record: the choice of an entrance, or the cells around the player.
void ShowMap();
/// The same after a reload, if the cells are on the screen.
void RedrawShownMap();

void RenderLabyrinthKeyCount();
/// The keys held and their cap: "2 / 5".
std::string GetLabyrinthKeyCountString();

}  // namespace quorvane::Labyrinth

namespace quorvane::LabyrinthPanelButton {

/// Opens the labyrinth window and draws its map.
void ShowLabyPanel();

}  // namespace quorvane::LabyrinthPanelButton
