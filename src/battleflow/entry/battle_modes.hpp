#pragma once

#include <cstddef>
#include <string_view>

#include "battle/types.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {

struct Dungeon;

/// What sets one kind of battle apart on the way in and out.
struct BattleMode {
    BattleType type;
    std::size_t maxParty;
    /// The device preference that remembers the party.
    std::string_view lastPartyKey;
    SoundManager::Track music;
    /// The battles of a repeat run, and of a paid one; 1 where the mode never repeats.
    int repeatRun = 1;
    int repeat50Run = 1;

    // For the four dungeons only.
    const Dungeon* dungeon = nullptr;
    /// Language keys: the warning before a battle without a ticket, and the notice after it.
    std::string_view ticketNeeded;
    std::string_view noTicket;

    [[nodiscard]] bool Repeats() const { return repeatRun > 1; }
};

/// Null for a type that no party is sent into.
const BattleMode* FindBattleMode(BattleType type);
/// Throws for such a type.
const BattleMode& BattleModeOf(BattleType type);

}  // namespace quorvane
