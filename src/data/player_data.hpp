#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/character.hpp"
#include "data/enum_names.hpp"
#include "data/face_inven.hpp"
#include "data/item_list.hpp"
#include "data/strings.hpp"
#include "platform/clock.hpp"

namespace quorvane {

/// A player's account state. The client replaces it as a whole at every reload; only the server changes it.
struct PlayerData {
    enum class StartPosition : std::uint8_t { North, South, East, West };
    enum class LabyState : std::uint8_t {
        None,
        Rotate90,
        Rotate180,
        Rotate270,
        FlipX,
        FlipY,
        FlipXRotate90,
        FlipYRotate90
    };

    static constexpr int DefaultArenaScore = 800;
    static constexpr std::size_t DefenseDeckSize = 5;

    std::string firstPlay;
    std::string backendID;  // not stored; carried from record to record
    std::string name;
    int money = 0;

    int clearedStage = 0;
    int clearedBoss = 0;
    int clearedQuest = 0;
    int questClearStageGroup = 0;
    int clearedContentsQuest = 0;
    int clearedArenaRival = 0;
    std::vector<std::string> clearedRaid;
    int getFirstClearRewardArenaRival = 0;
    int arenaCoin = 0;
    std::array<std::string, DefenseDeckSize> arenaDefenseDeck;  // character ids; empty for an empty slot
    int arenaScore = 0;                                         // stored under its own key
    std::vector<std::string> clearedAchievement;
    int getTowerReward = 0;  // the week's record: floor * 1000 + seconds left
    int bountyTicket = 0;
    std::uint64_t accumulatedPayment = 0;
    int clearedJewelDungeon = 0;
    int clearedExpDungeon = 0;
    int clearedGoldDungeon = 0;
    int clearedWitchDungeon = 0;

    /// Filled from the back end's currencies.
    int crystal = 0;
    int labyrinthKey = 0;
    int labyrinthKeyMax = 0;
    UtcTime labyrinthKeyRechargeTime;
    int arenaKey = 0;
    int arenaKeyMax = 0;
    UtcTime arenaKeyRechargeTime;

    /// An entry is null when its stored record is unreadable: the server addresses pieces by position.
    std::vector<EquipmentPtr> equipInventory;
    std::vector<EquipmentPtr> jewelInventory;
    ItemList itemList;
    FaceInven faceInven;
    int getFaceCount = 0;
    int collectionReward = 0;

    bool removeAds = false;
    int getSomeMoneyCount = 0;
    bool dailyTicket = false;
    int adGoldTicket = 0;
    bool dailyQuest1 = false;
    bool dailyQuest2 = false;
    bool dailyQuest3 = false;
    bool dailyReward = false;
    int dailyRewardCount = 0;
    bool dailyGetFace = false;
    int craftingCount = 0;
    int expandJewelInvenCount = 0;
    int expandEquipInvenCount = 0;
    int firstGoldBonus = 0;
    int firstCrystalBonus = 0;
    std::vector<std::string> purchasedItems;
    std::vector<std::string> purchasedWeekly;
    std::vector<std::string> purchasedMonthly;
    std::vector<std::string> purchasedDaily;

    std::vector<CharacterPtr> characters;
    std::vector<std::vector<std::string>> sortiePreset;
    std::vector<std::string> sortiePresetNames;
    StringMap<CharacterPtr> charactersIdSearch;
    StringMap<int> indexIdSearch;

    int labyCount = 0;
    StartPosition labyStartPos = StartPosition::North;
    LabyState labyState = LabyState::None;
    int labyX = 0;
    int labyY = 0;
    std::vector<std::string> wentLaby;  // visited cells, each "x-y"
    std::string labyBossPosition;

    /// Rebuilds both id indexes. Returns how many characters were left out for an empty or repeated id.
    int IndexCharacters();
    /// Through the id index; null when no character has the id.
    CharacterPtr FindCharacter(std::string_view id) const;

    /// Client only: stores and indexes the roster, and shows an error code for every bad id.
    void SetCharacters(std::vector<CharacterPtr> roster);
    /// Client only: stores the stage and raises the new-bounty alert when a reload has just opened a boss stage.
    void SetClearedStage(int stage);
};

EnumNames MemberNames(PlayerData::StartPosition);
EnumNames MemberNames(PlayerData::LabyState);

}  // namespace quorvane
