#include "modes/arena/arena_opponents.hpp"

#include "modes/arena/arena_panel.hpp"
#include "modes/arena/set_defense_panel.hpp"

// TODO(modes): all of this file.
namespace quorvane {

std::vector<PlayerData> ArenaPanel::arenaPvPPlayerData;
std::vector<Wave> ArenaPanel::arenaPvPEnemies;
std::vector<int> ArenaPanel::attackSuccessIndex;

void ArenaPanel::ResetRivalSeed(int /*floor*/) {}
void ArenaPanel::SavePvPEnemyData() {}
Routine ArenaPanel::ShowPvPEnemy(bool /*just*/) {
    co_return;
}
void SetDefensePanel::SetDefenseClick(const std::string& /*id*/) {}
void SetDefensePanel::ShowEffectFrame() {}

}  // namespace quorvane
