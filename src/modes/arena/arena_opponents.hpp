#pragma once

#include <vector>

#include "data/player_data.hpp"
#include "engine/routines/routine.hpp"

/// The set of other players that the arena offers. It is kept in the profile's save file.
namespace quorvane::ArenaPanel {

// One entry for each opponent, in the same order. A team has five slots, and an empty one is null.
extern std::vector<PlayerData> arenaPvPPlayerData;
extern std::vector<Wave> arenaPvPEnemies;
extern std::vector<int> arenaPvPEnemyScore;
/// The opponents of this set who have been beaten.
extern std::vector<int> attackSuccessIndex;
/// When the set was drawn.
extern UtcTime updateTime;

/// The first call of a run takes up the saved set, or else draws a new one.
void LoadOpponentsOnce();
/// Replaces the set with players from around this one's place on the leaderboard.
void GetArenaEnemyList();

void SavePvPEnemyData();
/// False, and nothing changes, when the file holds no sound set of this player.
bool LoadPvPEnemyData();

/// Rebuilds the opponents' rows. Unless `just` is set, it first waits for those who are still being fetched.
Routine ShowPvPEnemy(bool just);

}  // namespace quorvane::ArenaPanel
