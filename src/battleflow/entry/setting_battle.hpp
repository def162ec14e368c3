#pragma once

#include <string>

/// Each of these makes a battle the pending one, loads the mode's last party and opens the set-up window.
namespace quorvane::SettingBattle {

/// By the row's code.
void Stage(const std::string& dungeonCode);
void Boss(const std::string& dungeonCode);
void Raid(const std::string& dungeonCode);

/// Both also set `EnterBattle::arenaNumber`. The caller sets `Battle::state.arenaRivalNumber`.
void GotoArenaRival(int rivalNumber);
void GotoArenaPvP(int buttonNumber);
void Labyrinth(int x, int y, int mapLevel);
void Tower();
void Explore();

/// A level above the last is the last.
void JewelDungeon(int level);
void TreasureDungeon(int level);
void WitchDungeon(int level);
void ExpDungeon(int level);

}  // namespace quorvane::SettingBattle
