#include "modes/labyrinth/labyrinth.hpp"

#include "data/game.hpp"
#include "data/numbers.hpp"

namespace quorvane::Labyrinth {

std::string GetLabyrinthKeyCountString() {
    return Calculator::PointWrite(Game::player->labyrinthKey) + " / " +
           Calculator::PointWrite(Game::player->labyrinthKeyMax);
}

}  // namespace quorvane::Labyrinth

namespace quorvane::LabyrinthPanelButton {

void ShowLabyPanel() {
    // TODO(modes)
}

}  // namespace quorvane::LabyrinthPanelButton
