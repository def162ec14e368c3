#pragma once

#include "data/labyrinth_map.hpp"

/// The diamond of squares around the player. Each is named after its offset: "upupleft" is two up and one left.
namespace quorvane::Labyrinth {

/// Makes the squares. A click on one passes its offset from the player.
void BuildSquares(void (*onClick)(int columns, int rows));
void DisplayMapWithPlayer(const LabyrinthMap& map);

}  // namespace quorvane::Labyrinth
