#include <algorithm>

#include "data/json_mapping.hpp"
#include "data/player_data.hpp"
#include "protocol/wire.hpp"
#include "server/content.hpp"
#include "server/currencies.hpp"
#include "server/mailbox.hpp"
#include "server/services/services.hpp"
#include "server/storage/records.hpp"
#include "server/storage/scores.hpp"

namespace quorvane::server {
namespace {

KeyedTexts PublicData(const World& world, std::string_view accountId) {
    if (!Accounts::Find(world.database, accountId)) {
        throw BackendFailure(BackendError::Code::NotFound, "There is no such account");
    }
    KeyedTexts records;
    for (const char* key : {UserDataKey::PlayerData, UserDataKey::Characters, UserDataKey::ArenaScore}) {
        if (std::string text = Records::Get(world.database, accountId, key); !text.empty()) {
            records.emplace(key, std::move(text));
        }
    }
    return records;
}

void CheckBoard(std::string_view name, int count) {
    wire::Expect(name == ArenaLeaderboard || name == TowerLeaderboard, "name");
    wire::Expect(count >= 1 && count <= MaxLeaderboardEntries, "count");
}

}  // namespace

KeyedTexts Serve(const World& world, Caller& /*caller*/, const request::GetTitleData& /*request*/) {
    return {world.content.titleData.begin(), world.content.titleData.end()};
}

KeyedTexts Serve(const World& world, Caller& caller, const request::GetUserData& request) {
    if (request.accountId) {
        return PublicData(world, *request.accountId);
    }
    KeyedTexts records = Records::All(world.database, caller.account.id);
    records.erase(Records::CurrenciesKey);
    records.erase(Records::StateKey);
    if (!records.empty()) {
        Session session = caller.session;
        records.emplace(UserDataKey::MailBox, ServeMailbox(world, session));
        if (session != caller.session) {
            Sessions::Save(world.database, session);
        }
    }
    return records;
}

Currencies Serve(const World& world, Caller& caller, const request::GetCurrencies& /*request*/) {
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
    std::optional<int> position = Scores::PositionOf(world.database, request.name, caller.account.id);
    if (!position) {
        // One who is not on the board yet sees those whom they would join.
        const int value = request.name == ArenaLeaderboard ? PlayerData::DefaultArenaScore : 0;
        position = Scores::PositionFor(world.database, request.name, value);
    }
    const int lastStart = std::max(0, Scores::Size(world.database, request.name) - request.count);
    const int start = std::clamp(*position - request.count / 2, 0, lastStart);
    return Scores::Range(world.database, request.name, start, request.count);
}

}  // namespace quorvane::server
