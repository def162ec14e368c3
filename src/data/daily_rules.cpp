/*
 * Answers what a player may still collect today and which prize the daily cycle gives. The checks
 * compare the player's items and claim flags with the `Tickets` and `Tasks` tables, so a new row
 * there is covered without a change here. The prize depends on the entry number alone.
 */
#include "data/daily_rules.hpp"

#include <algorithm>

#include "data/tables.hpp"

namespace quorvane::Daily {
namespace {

/// The second month repeats the first, but for its last day.
constexpr auto Month = std::to_array<Prize>({
    {"gold", 1500},       {"expBooster", 25},   {"upgradeStone", 25}, {"gold", 1500},       {"awkSton"},
    {"jewelUpgrade", 30}, {"statFruit"},        {"gold", 1500},       {"expBooster", 25},   {"upArmorStone", 25},
    {"gold", 1500},       {"ipSt2", 10},        {"expScroll4", 3},    {"mythril"},          {"gold", 1500},
    {"expBooster", 25},   {"upgradeStone", 25}, {"gold", 1500},       {"ipSt2", 10},        {"expScroll4", 4},
    {"statFruit"},        {"gold", 2000},       {"expBooster", 25},   {"upArmorStone", 25}, {"gold", 2000},
    {"awkSton"},          {"expScroll4", 6},    {"mythril"},          {"awkSton2"},         {"awakenFruit"},
});
constexpr Prize LastPrize{"memoryFruit"};
// Keeps the list at half a cycle, which the repetition in DailyRewardCycle relies on.
static_assert(2 * Month.size() == CycleLength);

}  // namespace

bool HoldsTooManyTickets(const PlayerData& player, const Tables& tables) {
    return std::ranges::any_of(Tickets, [&](const Ticket& ticket) {
        // Reaching the limit is already too many; it needn't be exceeded.
        return player.itemList.GetItemCount(ticket.daily.code) >= tables.variousDataDB.GetInt(ticket.limitKey);
    });
}

bool HasSpentTicket(const PlayerData& player) {
    return std::ranges::any_of(Tickets, [&](const Ticket& ticket) {
        return player.itemList.GetItemCount(ticket.daily.code) < ticket.daily.count;
    });
}

bool AreAllTasksClaimed(const PlayerData& player) {
    return std::ranges::all_of(Tasks, [&](const Task& task) { return player.*task.claimed; });
}

Prize DailyRewardCycle(int entry) {
    const int place = WithinCycle(entry);
    // Entry 30 wraps to the first prize again, 1500 gold. Entry 59 would repeat "awakenFruit", so
    // it is caught before the lookup, and so is -1, which WithinCycle turns into 59.
    return place == CycleLength - 1 ? LastPrize : Month.at(place % Month.size());
}

}  // namespace quorvane::Daily
