/*
 * Answers the requests that read data: title data, an account's records, its currencies and the
 * leaderboards. The request's type picks the `Serve` overload. A caller's own records are passed
 * on nearly whole, while another account is shown through a reduced copy. Some of these reads also
 * write: the mailbox can change the session, and listing the arena saves the player.
 */
#include <algorithm>

#include "battle/fixture.hpp"
#include "data/json_mapping.hpp"
#include "data/player_data.hpp"
#include "protocol/wire.hpp"
#include "server/arena_offers.hpp"
#include "server/battles.hpp"
#include "server/content.hpp"
#include "server/currencies.hpp"
#include "server/mailbox.hpp"
#include "server/player.hpp"
#include "server/services/services.hpp"
#include "server/storage/records.hpp"
#include "server/storage/scores.hpp"

namespace quorvane::server {
namespace {

/// Only what the arena shows and fights: the name, the score, and the defence team with its characters.
KeyedTexts PublicData(const World& world, std::string_view accountId) {
    // An unknown account is an error, but a known one without a player gives an empty result.
    std::optional<Account> account = Accounts::Find(world.database, accountId);
    if (!account) {
        throw BackendFailure(BackendError::Code::NotFound, "There is no such account");
    }
    Player player(world, std::move(*account));
    if (!player.Exists()) {
        return {};
    }
    const PlayerData& data = player.ReadOnly();
    // Starts from an empty object and copies single fields, so a field added to `PlayerData` later
    // stays private until it is copied here too.
    PlayerData shown;
    shown.name = data.name;
    shown.arenaScore = data.arenaScore;
    shown.arenaDefenseDeck = data.arenaDefenseDeck;
    std::vector<CharacterPtr> team;
    // Empty places are skipped and a character in several places is sent once: A, none, A, B gives
    // A, B.
    for (const CharacterPtr& member : Battle::DefenceTeamOf(data)) {
        if (member && std::ranges::find(team, member) == team.end()) {
            team.push_back(member);
        }
    }
    // A team whose members are all gone still shows in the arena's list, as a team of nobody, if a roster stands
    // behind it.
    if (team.empty() && !data.characters.empty()) {
        team.push_back(data.characters.front());
    }
    return {{UserDataKey::PlayerData, ToJsonText(shown)},
            {UserDataKey::Characters, ToJsonText(team)},
            {UserDataKey::ArenaScore, std::to_string(data.arenaScore)}};
}

/// `count` entries of the board with the account in their middle, where the board has that many.
Leaderboard Around(const World& world, std::string_view board, std::string_view accountId, int count) {
    std::optional<int> position = Scores::PositionOf(world.database, board, accountId);
    if (!position) {
        // One who is not on the board yet sees those whom they would join.
        const int value = board == ArenaLeaderboard ? PlayerData::DefaultArenaScore : 0;
        position = Scores::PositionFor(world.database, board, value);
    }
    // The last start that still fills the window, or 0 on a board shorter than `count`. It is
    // never negative, as the clamp below needs.
    const int lastStart = std::max(0, Scores::Size(world.database, board) - count);
    // On a board of 50 with a count of 10, position 48 would start at 43 and is moved to 40;
    // position 2 would start at -3 and is moved to 0.
    const int start = std::clamp(*position - count / 2, 0, lastStart);
    return Scores::Range(world.database, board, start, count);
}

// Both leaderboard requests pass through here first, so the code behind it can rely on a known
// board and a count of at least 1.
void CheckBoard(std::string_view name, int count) {
    wire::Expect(name == ArenaLeaderboard || name == TowerLeaderboard, "name");
    wire::Expect(count >= 1 && count <= MaxLeaderboardEntries, "count");
}

}  // namespace

KeyedTexts Serve(const World& world, Caller& /*caller*/, const request::GetTitleData& /*request*/) {
    return {world.content.titleData.begin(), world.content.titleData.end()};
}

KeyedTexts Serve(const World& world, Caller& caller, const request::GetUserData& request) {
    // Any request that names an account gets the public view, even if the account is the caller's
    // own.
    if (request.accountId) {
        return PublicData(world, *request.accountId);
    }
    KeyedTexts records = Records::All(world.database, caller.account.id);
    // These two records are held back from the client; the balances have a request of their own.
    records.erase(Records::CurrenciesKey);
    records.erase(Records::StateKey);
    // An account with no other records gets an empty answer, without a mailbox entry.
    if (!records.empty()) {
        Session session = caller.session;
        records.emplace(UserDataKey::MailBox, ServeMailbox(world, session));
        // `ServeMailbox` works on a copy of the session, and an unchanged one costs no write.
        if (session != caller.session) {
            Sessions::Save(world.database, session);
        }
    }
    return records;
}

Currencies Serve(const World& world, Caller& caller, const request::GetCurrencies& /*request*/) {
    // Serves only as a place for the balances to be read into, so the rest of the player is not
    // loaded.
    PlayerData player;
    ReadCurrencies(Records::Get(world.database, caller.account.id, Records::CurrenciesKey), world, player);
    return BalancesOf(player);
}

Leaderboard Serve(const World& world, Caller& /*caller*/, const request::GetLeaderboard& request) {
    CheckBoard(request.name, request.count);
    return Scores::Range(world.database, request.name, request.start, request.count);
}

Leaderboard Serve(const World& world, Caller& caller, const request::GetLeaderboardAroundPlayer& request) {
    CheckBoard(request.name, request.count);
    // Leaves the count open, so that `ArenaOffers::Listed` can ask for a number of neighbours
    // other than the request's.
    const auto neighbours = [&](int count) { return Around(world, request.name, caller.account.id, count); };
    if (request.name == ArenaLeaderboard) {
        Player player(world, caller.account);
        if (player.Exists()) {
            Leaderboard listed = ArenaOffers::Listed(world, player, request.count, neighbours);
            // `Listed` is given the player to work with, so the save has to follow it and come
            // before the return.
            player.Save();
            return listed;
        }
    }
    // Reached for the tower board, and for the arena when the account has no player yet.
    return neighbours(request.count);
}

}  // namespace quorvane::server
