#pragma once

#include <string>

namespace quorvane::Labyrinth {

/// The keys held and their cap: "2 / 5".
std::string GetLabyrinthKeyCountString();

}  // namespace quorvane::Labyrinth

namespace quorvane::LabyrinthPanelButton {

/// Opens the labyrinth window and draws its map.
void ShowLabyPanel();

}  // namespace quorvane::LabyrinthPanelButton
