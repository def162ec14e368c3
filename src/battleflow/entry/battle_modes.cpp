/*
 * Holds one constant table of the battle types that a party is sent into, with the party limit,
 * the key of the remembered party, the music and the lengths of repeat runs. Both lookups search
 * it by type and differ only in how they answer for a type without a row. The table lasts as long
 * as the program, so callers may keep the pointers and references they get.
 */
#include "battleflow/entry/battle_modes.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/dungeons.hpp"
#include "data/party_presets.hpp"

namespace quorvane {
namespace {

using enum BattleType;

constexpr std::size_t MaxExplorePartySize = 4;
// Rows without run lengths keep the default of 1, for which Repeats() is false.
constexpr int Run = 10;
constexpr int PaidRun = 50;
// Used for both lengths of the boss stage, so its paid run is no longer than its ordinary one.
constexpr int BossRun = 3;

// clang-format off
constexpr auto Modes = std::to_array<BattleMode>({
    {BattleType::Stage, MaxStagePartySize, "LastStageSortie", SoundManager::stageBattleBgm, Run, PaidRun},
    {BattleType::BossStage, MaxStagePartySize, "LastBossSortie", SoundManager::bountyBattleBgm, BossRun, BossRun},
    {RaidBattle, MaxPartySize, "LastRaidSortie", SoundManager::raidBattleBgm},
    {Explore, MaxExplorePartySize, "LastExploreSortie", SoundManager::neverEndingBattle},
    {ArenaRival, MaxPartySize, "LastArenaRivalSortie", SoundManager::arenaBattleBgm},
    {ArenaPvP, MaxPartySize, "LastArenaPvPSortie", SoundManager::arenaBattleBgm},
    {Labyrinth, MaxPartySize, "LastLabyrinthSortie", SoundManager::labyrinthBattleBgm},
    {Tower, MaxPartySize, "LastTowerSortie", SoundManager::labyrinthBattleBgm},
    {JewelDungeon, MaxPartySize, "LastJewelDungeonSortie", SoundManager::dungeonBattleBgm, Run, PaidRun,
     &Dungeons::Jewel, "보석던전출입허가석필요", "보던출허석없음"},
    {GoldDungeon, MaxPartySize, "LastTreasureDungeonSortie", SoundManager::dungeonBattleBgm, Run, PaidRun,
     &Dungeons::Gold, "보물던전출입허가석필요", "보물던전출허석없음"},
    {WitchDungeon, MaxPartySize, "LastWitchSortie", SoundManager::dungeonBattleBgm, Run, PaidRun,
     &Dungeons::Witch, "마녀던전출입허가석필요", "마녀던전출허석없음"},
    {ExpDungeon, MaxPartySize, "LastExpDungeonSortie", SoundManager::dungeonBattleBgm, Run, PaidRun,
     &Dungeons::Exp, "경험던전출입허가석필요", "경험던전출허석없음"},
});
// clang-format on

}  // namespace

const BattleMode* FindBattleMode(BattleType type) {
    // The array's iterator is taken as a plain pointer here, so the row found can be returned as
    // it is. None, Tutorial and MonsterCastle have no row and give null.
    const auto* const mode = std::ranges::find(Modes, type, &BattleMode::type);
    return mode == Modes.end() ? nullptr : mode;
}

// For callers that already know their type has a row; asking for Tutorial, for example, throws.
const BattleMode& BattleModeOf(BattleType type) {
    if (const BattleMode* mode = FindBattleMode(type)) {
        return *mode;
    }
    throw std::invalid_argument("No party is sent into this type of battle");
}

}  // namespace quorvane
