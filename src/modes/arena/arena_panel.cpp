#include "modes/arena/arena_panel.hpp"

#include "data/game.hpp"
#include "data/numbers.hpp"

namespace quorvane::ArenaPanel {

void SetRivalSeed() {
    // TODO(modes)
}

void ShowArenaCoin() {
    // TODO(modes)
}

void ShowArenaKeyCount() {
    // TODO(modes)
}

std::string GetArenaKeyCountString() {
    return Calculator::PointWrite(Game::player->arenaKey) + " / " + Calculator::PointWrite(Game::player->arenaKeyMax);
}

}  // namespace quorvane::ArenaPanel

namespace quorvane::ArenaPanelButton {

void OnLoadPanel() {
    // TODO(modes)
}

}  // namespace quorvane::ArenaPanelButton
