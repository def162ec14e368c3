#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/fixture.hpp"
#include "data/character.hpp"

namespace quorvane {

namespace Calculator {

/// One wave of these rows of the enemy table.
Wave ReturnThisEnemies(const std::vector<std::string>& names);

/// Each makes the coming battle a single wave.
void SetThisEnemies(const std::vector<std::string>& names);
void SetThisEnemy(std::string_view name);
void SetExploreNamedAndEliteEnemy(int minLevel, int maxLevel);

/// Each adds to the first of the coming waves.
void AddThisEnemy(std::string_view name, bool conUp = false);
void AddRandomEnemies(int minLevel, int maxLevel, Character::MonsterGrade grade, int count);
void AddExploreNormalEnemies(int minLevel, int maxLevel);

}  // namespace Calculator

namespace SettingBattle {

/// A rival's team, with null for a slot that the enemy table leaves empty.
Wave SetArenaRival(int rivalNumber);
/// Copies of the members of an opponent in the arena's list. It also makes the opponent the battle's `stageCode`.
Wave SetArenaPvP(int number);

}  // namespace SettingBattle

namespace EnterBattle {

/// What the pending battle fights, without its seed. For an arena player fight it also makes the opponent the
/// battle's `stageCode`.
Battle::Fixture PendingFixture();
/// The enemies of the pending battle by the shared rule, without empty slots. A labyrinth's are drawn from the seed,
/// and the tower and an exploration make theirs as they go.
std::vector<Wave> PendingWaves(std::uint64_t seed);

}  // namespace EnterBattle
}  // namespace quorvane
