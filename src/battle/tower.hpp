#pragma once

namespace quorvane::Battle {

/// Starts the tower's clock and makes the first floor's enemy.
void SetTowerEnemyFirstFloor();
/// Records the floors below as cleared and makes this floor's one enemy the enemy side.
void SetTowerEnemy(int floor);
/// The present floor is beaten: on to the next, or to the end after the last.
void ClearTowerFloor();
void EndTower();

}  // namespace quorvane::Battle
