#pragma once

#include <array>
#include <string_view>

#include "data/player_data.hpp"

/// What each day offers: the dungeon tickets, three small quests, and a prize for claiming all three.
namespace quorvane::Daily {

/// An item code or "gold", and how much of it.
struct Prize {
    std::string_view code;
    int count = 1;

    bool IsGold() const { return code == "gold"; }
    bool operator==(const Prize&) const = default;
};

struct Ticket {
    Prize daily;
    /// The tunable value from which a holding counts as too many.
    std::string_view limitKey;
};

inline constexpr std::array Tickets{
    Ticket{{"jewelDTicket", 5}, "gainTicketJewelDungeonLimit"},
    Ticket{{"goldDTicket", 2}, "gainTicketGoldDungeonLimit"},
    Ticket{{"expDTicket", 3}, "gainTicketExpDungeonLimit"},
};

inline constexpr int BountyTickets = 3;

/// One kind at its limit refuses them all.
bool HoldsTooManyTickets(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
/// Whether the player holds less of some kind than a day gives.
bool HasSpentTicket(const PlayerData& player = CurrentPlayer());

struct Task {
    std::string_view function;
    bool PlayerData::* claimed;
    Prize prize;
};

inline constexpr std::array Tasks{
    Task{"ClearDailyQuest1", &PlayerData::dailyQuest1, {"gold", 100}},
    Task{"ClearDailyQuest2", &PlayerData::dailyQuest2, {"alchStone"}},
    Task{"ClearDailyQuest3", &PlayerData::dailyQuest3, {"ironOre"}},
};

bool AreAllTasksClaimed(const PlayerData& player = CurrentPlayer());

inline constexpr int CycleLength = 60;
/// The prize for all three quests. The cycle repeats in both directions, so -1 is its last entry.
Prize DailyRewardCycle(int entry);
/// The same place, from 0 to `CycleLength - 1`.
constexpr int WithinCycle(int entry) {
    return ((entry % CycleLength) + CycleLength) % CycleLength;
}

}  // namespace quorvane::Daily
