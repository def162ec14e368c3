/*
 * Decides whether a content is open by comparing one number of the player's progress with a
 * threshold from VariousData. The measures are the cleared quest, the cleared contents quest, the
 * cleared stage and the highest character level. Both sides are read anew at each call, so a
 * change in progress or in the table counts at once. A threshold that is absent or not an integer
 * throws a DataError; it does not leave the content closed.
 */
#include "data/unlock_contents.hpp"

#include "data/growth.hpp"
#include "data/player_data.hpp"
#include "data/tables.hpp"

namespace quorvane::UnlockContents {

// Reaching the threshold is enough: with a value of 12, a clearedQuest of 12 opens crafting and 11
// does not.
bool CheckUnlockCrafting(const PlayerData& player, const Tables& tables) {
    return player.clearedQuest >= tables.variousDataDB.GetInt("craftingUnlock");
}

bool CheckUnlockEquipment(const PlayerData& player, const Tables& tables) {
    return player.clearedQuest >= tables.variousDataDB.GetInt("equipUnlock");
}

bool CheckUnlockJewel(const PlayerData& player, const Tables& tables) {
    return player.clearedQuest >= tables.variousDataDB.GetInt("jewelUnlock");
}

// Measured by character level, which is worked out from the player's data at each call, and not by
// quests.
bool CheckUnlockAwaken(const PlayerData& player, const Tables& tables) {
    return Calculator::GetCharactersHighestLevel(player) >= tables.variousDataDB.GetInt("awakenUnlock");
}

bool CheckUnlockTalent(const PlayerData& player, const Tables& tables) {
    return Calculator::GetCharactersHighestLevel(player) >= tables.variousDataDB.GetInt("talentUnlock");
}

bool CheckUnlockDailyTicket(const PlayerData& player, const Tables& tables) {
    return player.clearedQuest >= tables.variousDataDB.GetInt("dailyTicketUnlock");
}

// Goes by the cleared stage, so quest progress has no say here.
bool CheckUnlockSpecialShop(const PlayerData& player, const Tables& tables) {
    return player.clearedStage >= tables.variousDataDB.GetInt("specialShopUnlock");
}

bool CheckUnlockTower(const PlayerData& player, const Tables& tables) {
    return Calculator::GetCharactersHighestLevel(player) >= tables.variousDataDB.GetInt("towerUnlock");
}

bool CheckUnlockDailyQuestPanel(const PlayerData& player, const Tables& tables) {
    return player.clearedQuest >= tables.variousDataDB.GetInt("dailyQuestUnlock");
}

bool CheckUnlockPromotion(const PlayerData& player, const Tables& tables) {
    return player.clearedQuest >= tables.variousDataDB.GetInt("promoteUnlock");
}

// Despite its name this only asks, like the others; it changes nothing.
bool UnlockAdvancedSetting(const PlayerData& player, const Tables& tables) {
    return player.clearedQuest >= tables.variousDataDB.GetInt("advancedSettingUnlock");
}

bool CheckUnlockJewelDungeon(const PlayerData& player, const Tables& tables) {
    return player.clearedQuest >= tables.variousDataDB.GetInt("jewelDungeonUnlock");
}

// The checks from here to the raid use clearedContentsQuest, a separate field from clearedQuest,
// so their thresholds count on another scale than those above.
bool CheckUnlockExpDungeon(const PlayerData& player, const Tables& tables) {
    return player.clearedContentsQuest >= tables.variousDataDB.GetInt("expDungeonUnlock");
}

bool CheckUnlockGoldDungeon(const PlayerData& player, const Tables& tables) {
    return player.clearedContentsQuest >= tables.variousDataDB.GetInt("goldDungeonUnlock");
}

bool CheckUnlockLabyrinth(const PlayerData& player, const Tables& tables) {
    // The key must match the table's spelling exactly, since a lookup has no fallback.
    return player.clearedContentsQuest >= tables.variousDataDB.GetInt("labyUnlock");
}

bool CheckUnlockArena(const PlayerData& player, const Tables& tables) {
    return player.clearedContentsQuest >= tables.variousDataDB.GetInt("arenaUnlock");
}

bool CheckUnlockRaid(const PlayerData& player, const Tables& tables) {
    return player.clearedContentsQuest >= tables.variousDataDB.GetInt("raidUnlock");
}

// Uses the cleared stage again, as the special shop does.
bool CheckUnlockBounty(const PlayerData& player, const Tables& tables) {
    return player.clearedStage >= tables.variousDataDB.GetInt("bountyUnlock");
}

bool CheckUnlockFace(const PlayerData& player, const Tables& tables) {
    return Calculator::GetCharactersHighestLevel(player) >= tables.variousDataDB.GetInt("faceUnlock");
}

}  // namespace quorvane::UnlockContents
