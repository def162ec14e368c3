/*
 * Clears a player's periodic state and pays the weekly ranks, both on demand rather than by a
 * timer. For one account, the starts of the current periods are compared with its stored reset
 * day. For the leaderboards, a stored mark tells which week is open. Either way the stored instant
 * moves forward at the end, so a second call in the same period does nothing.
 */
#include "server/resets.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/daily_rules.hpp"
#include "server/calendar.hpp"
#include "server/content.hpp"
#include "server/player.hpp"
#include "server/settings.hpp"
#include "server/storage/marks.hpp"
#include "server/storage/scores.hpp"

namespace quorvane::server {
namespace {

constexpr std::string_view OpenWeekMark = "openWeek";

void ResetDay(PlayerData& data) {
    data.dailyTicket = false;
    data.dailyQuest1 = false;
    data.dailyQuest2 = false;
    data.dailyQuest3 = false;
    data.dailyReward = false;
    data.dailyGetFace = false;
    data.adGoldTicket = 0;
    data.purchasedDaily.clear();
    // Tickets that came from items are not taken away.
    data.bountyTicket = std::max(data.bountyTicket, Daily::BountyTickets);
}

void ResetWeek(PlayerData& data) {
    data.purchasedWeekly.clear();
    data.getTowerReward = 0;
}

void ResetMonth(PlayerData& data) {
    data.purchasedMonthly.clear();
}

constexpr std::array<std::pair<Period, void (*)(PlayerData&)>, 3> StandardResets{{
    {Period::Daily, ResetDay},
    {Period::Weekly, ResetWeek},
    {Period::Monthly, ResetMonth},
}};

/// The first band of the table RankReward that holds the entry. The bands by rank are an event's; the others go by
/// the share of the board that stands above.
std::optional<TableRow> BandOf(const World& world, int position, int boardSize) {
    for (const TableRow& band : world.content.Rows("RankReward")) {
        const bool byRank = world.settings.advancedRanking && position < band.IntOrZero("lastRank");
        // Positions start at zero. With topPercent 10 on a board of 50, position 4 gives 400 < 500
        // and is in, while position 5 gives 500 and is out: exactly five places. The first match
        // wins, so the table must list the better bands first.
        if (byRank || position * 100 < band.IntOrZero("topPercent") * boardSize) {
            return band;
        }
    }
    return std::nullopt;
}

void PayRanks(const World& world, std::string_view board, std::string_view mailKey) {
    const int size = Scores::Size(world.database, board);
    for (const LeaderboardEntry& entry : Scores::Range(world.database, board, 0, size)) {
        const std::optional<TableRow> band = BandOf(world, entry.position, size);
        // An entry without an account or a band gets no mail. The board's name is also the band's
        // reward column, and the reward is rolled anew for each entry.
        std::optional<Account> account = Accounts::Find(world.database, entry.accountId);
        if (band && account) {
            Player(world, std::move(*account))
                .SendGifts(fmt::format("[{}] #{}", mailKey, entry.position + 1),
                           Reward(band->Text(board), world.content.tables).Roll(), world.now + GiftLife);
        }
    }
}

}  // namespace

void ApplyResets(const World& world, Account& account, std::unique_ptr<Player::Loaded>* decodedAhead) {
    // The reset day is the start of the last day handled. After three days away within one week
    // only the daily reset is due, and it runs once, not three times.
    const auto due = [&](Period period) { return StartOf(period, world.now) > account.resetDay; };
    if (account.computer || !due(Period::Daily)) {
        return;
    }
    Player player(world, account, decodedAhead != nullptr ? std::move(*decodedAhead) : nullptr);
    if (player.Exists()) {
        for (const auto& [period, reset] : StandardResets) {
            if (due(period)) {
                reset(player.Data());
            }
        }
        // Must come before HandOn, which clears the mark that there is something to save.
        player.Save();
    }
    if (decodedAhead != nullptr) {
        *decodedAhead = std::move(player).HandOn();
    }
    // Moves on even for an account without a player.
    account.resetDay = StartOf(Period::Daily, world.now);
    Accounts::SetResetDay(world.database, account.id, account.resetDay);
}

void CloseFinishedWeek(const World& world) {
    const Instant thisWeek = StartOf(Period::Weekly, world.now);
    const std::optional<Instant> openWeek = Marks::Get(world.database, OpenWeekMark);
    if (openWeek && *openWeek >= thisWeek) {
        return;
    }
    // Without a mark no week was ever opened, so nothing is paid and this week is just marked as
    // open.
    if (openWeek) {
        PayRanks(world, TowerLeaderboard, "RankMailTower");
        PayRanks(world, ArenaLeaderboard, "RankMailArena");
        // Follows the payment, which reads the standings that this removes.
        Scores::RemoveHumans(world.database, TowerLeaderboard);
    }
    Marks::Set(world.database, OpenWeekMark, thisWeek);
}

}  // namespace quorvane::server
