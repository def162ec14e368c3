/*
 * Offers one yes-or-no question for each content that can be locked, answered for the current
 * player and the game's tables unless others are passed. The default arguments are evaluated at
 * each call, so the short form follows whatever CurrentPlayer() and GameTables() return at that
 * moment. To ask with other tables, the player must be passed too, as the tables come second. A
 * threshold that is absent from the tables makes a question throw.
 */
#pragma once

#include "data/fwd.hpp"

/// Whether a content is open: each compares one measure of the player's progress with a tunable threshold.
namespace quorvane::UnlockContents {

bool CheckUnlockCrafting(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckUnlockEquipment(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckUnlockJewel(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
// Depends on the highest character level, as do the talent, tower and face checks.
bool CheckUnlockAwaken(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckUnlockTalent(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckUnlockDailyTicket(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
// Depends on the cleared stage, as does the bounty check.
bool CheckUnlockSpecialShop(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckUnlockTower(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckUnlockDailyQuestPanel(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckUnlockPromotion(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool UnlockAdvancedSetting(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckUnlockJewelDungeon(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
// This one and the four after it depend on the cleared contents quest.
bool CheckUnlockExpDungeon(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckUnlockGoldDungeon(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckUnlockLabyrinth(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckUnlockArena(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckUnlockRaid(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckUnlockBounty(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool CheckUnlockFace(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());

}  // namespace quorvane::UnlockContents
