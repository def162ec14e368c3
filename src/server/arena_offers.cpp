#include "server/arena_offers.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/chance.hpp"
#include "server/battles.hpp"
#include "server/content.hpp"
#include "server/settings.hpp"

namespace quorvane::server::ArenaOffers {
namespace {

using Json = nlohmann::json;

/// The game asks again when its own clock says that the interval has passed, and that clock may run a little ahead.
constexpr std::chrono::seconds ClockSpare{30};

/// The list as it is kept between requests.
struct List {
    Instant drawnAt;
    Leaderboard offers;
    /// The accounts beaten since it was drawn.
    std::vector<std::string> beaten;
    /// The player has paid for a new one.
    bool refreshed = false;

    [[nodiscard]] bool IsBeaten(std::string_view accountId) const {
        return std::ranges::find(beaten, accountId) != beaten.end();
    }
    [[nodiscard]] bool AllBeaten() const {
        return std::ranges::all_of(offers, [&](const LeaderboardEntry& entry) { return IsBeaten(entry.accountId); });
    }
};

/// None for a list that is missing or kept in an older form, which counts as no list.
std::optional<List> Read(Player& player) {
    const Json stored = Json::parse(player.State(BattleKey::ArenaOffers), nullptr, false);
    if (!stored.is_object()) {
        return std::nullopt;
    }
    List list{.drawnAt = Instant{std::chrono::seconds{stored.at("drawnAt").get<std::int64_t>()}},
              .beaten = stored.at("beaten").get<std::vector<std::string>>(),
              .refreshed = stored.at("refreshed").get<bool>()};
    for (const Json& offer : stored.at("offers")) {
        list.offers.push_back({.accountId = offer.at("id").get<std::string>(),
                               .displayName = offer.at("name").get<std::string>(),
                               .value = offer.at("value").get<int>(),
                               .position = offer.at("position").get<int>()});
    }
    return list;
}

void Write(Player& player, const List& list) {
    Json offers = Json::array();
    for (const LeaderboardEntry& entry : list.offers) {
        offers.push_back({{"id", entry.accountId},
                          {"name", entry.displayName},
                          {"value", entry.value},
                          {"position", entry.position}});
    }
    player.SetState(BattleKey::ArenaOffers, Json{{"drawnAt", list.drawnAt.time_since_epoch().count()},
                                                 {"offers", std::move(offers)},
                                                 {"beaten", list.beaten},
                                                 {"refreshed", list.refreshed}}
                                                .dump());
}

/// As the game draws its list: so many of the neighbours, each other player as likely as the next.
List Draw(const World& world, std::string_view playerId, const Neighbours& neighbours) {
    Leaderboard others = neighbours(std::clamp(world.settings.arenaRange, 1, MaxLeaderboardEntries));
    std::erase_if(others, [&](const LeaderboardEntry& entry) { return entry.accountId == playerId; });
    List list{.drawnAt = world.now};
    for (const int index :
         Calculator::GenerateUniqueRandomList(static_cast<int>(others.size()), world.settings.showingArenaPvP)) {
        list.offers.push_back(others[static_cast<std::size_t>(index)]);
    }
    return list;
}

/// Whether the list still stands: the game would offer a free refresh only once it does not.
bool Stands(const World& world, const List& list) {
    const std::chrono::seconds interval{world.content.Int("arenaRefreshInterval")};
    return !list.refreshed && !list.AllBeaten() && world.now < list.drawnAt + interval - ClockSpare;
}

}  // namespace

Leaderboard Listed(const World& world, Player& player, int count, const Neighbours& neighbours) {
    std::optional<List> list = Read(player);
    if (!list || !Stands(world, *list)) {
        list = Draw(world, player.Id(), neighbours);
        Write(player, *list);
    }
    Leaderboard shown;
    for (const LeaderboardEntry& entry : list->offers) {
        if (!list->IsBeaten(entry.accountId) && std::cmp_less(shown.size(), count)) {
            shown.push_back(entry);
        }
    }
    return shown;
}

bool IsOffered(Player& player, std::string_view accountId) {
    const std::optional<List> list = Read(player);
    return list && !list->IsBeaten(accountId) && std::ranges::any_of(list->offers, [&](const LeaderboardEntry& entry) {
               return entry.accountId == accountId;
           });
}

void Withdraw(Player& player, std::string_view beaten) {
    std::optional<List> list = Read(player);
    if (list && !list->IsBeaten(beaten)) {
        list->beaten.emplace_back(beaten);
        Write(player, *list);
    }
}

void Refresh(Player& player) {
    if (std::optional<List> list = Read(player)) {
        list->refreshed = true;
        Write(player, *list);
    }
}

}  // namespace quorvane::server::ArenaOffers
