#pragma once

#include "data/character.hpp"
#include "data/fwd.hpp"

namespace quorvane::Calculator {

/// As a rule `usual`; one fewer twice in eight, and one more once in eight.
int DrawGroupSize(int usual);

/// The enemies of a fight on a labyrinth cell of this map level, drawn from the enemy table: a group of ordinary
/// monsters (now and then an elite) on an ordinary cell or the entrance, four elites and a named one on an elite
/// cell, three named ones at a boss. Monsters that cannot be drawn are left out; another level gives none.
Wave LabyrinthEnemies(int mapLevel, const Tables& tables = GameTables());

}  // namespace quorvane::Calculator
