/*
 * Converts a player's crystals and recharging keys between the stored JSON and PlayerData. No
 * timer adds keys: ReadCurrencies works out from the stored time of the next key how many have
 * come due by the call's time, and WriteCurrencies stores the new amount and time. The Keys table
 * drives reading, writing and the balances alike, so the three cover the same currencies.
 */
#include "server/currencies.hpp"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "data/player_data.hpp"
#include "server/content.hpp"

namespace quorvane::server {
namespace {

using std::chrono::floor;
using std::chrono::seconds;

// The member pointers tell the shared code which PlayerData fields belong to a currency; the two
// key names are looked up in the content's tunable values.
struct RechargingCurrency {
    std::string_view code;
    std::string_view capKey;
    std::string_view minutesKey;
    int PlayerData::* amount;
    int PlayerData::* cap;
    UtcTime PlayerData::* next;
};

constexpr std::array<RechargingCurrency, 2> Keys{{
    {LabyrinthKeyCurrency, "labyKeyMax", "labyKeyRechargeInterval", &PlayerData::labyrinthKey,
     &PlayerData::labyrinthKeyMax, &PlayerData::labyrinthKeyRechargeTime},
    {ArenaKeyCurrency, "arenaMax", "arenaRechargeInterval", &PlayerData::arenaKey, &PlayerData::arenaKeyMax,
     &PlayerData::arenaKeyRechargeTime},
}};

void ReadKeys(const RechargingCurrency& currency, const nlohmann::json& stored, const World& world,
              PlayerData& player) {
    const int cap = world.content.Int(currency.capKey);
    // At least one minute, because with an interval of 0 the loop below could fill the keys to the
    // cap at once.
    const std::chrono::minutes interval{std::max(1, world.content.Int(currency.minutesKey))};
    const Instant latest = world.now + interval;
    int amount = stored.value("amount", cap);
    // A clock that was set back must not hold the next key for longer than one interval.
    Instant next = std::min(latest, Instant{seconds{stored.value("next", latest.time_since_epoch().count())}});
    // With a cap of 10, an interval of 30 minutes, 3 keys and a next key due 70 minutes ago, three
    // are added and the following one is due in 20 minutes, so partial progress is kept. An amount
    // already above the cap is left as it is.
    for (; amount < cap && next <= world.now; next += interval) {
        ++amount;
    }
    player.*currency.amount = amount;
    player.*currency.cap = cap;
    // At the cap the time is always a full interval ahead, so a key spent during this call starts
    // a whole wait.
    player.*currency.next = amount < cap ? next : latest;
}

}  // namespace

void ReadCurrencies(std::string_view stored, const World& world, PlayerData& player) {
    // An empty text becomes an empty object, which leaves the defaults: no crystals and each key
    // at its cap.
    const nlohmann::json json = nlohmann::json::parse(stored.empty() ? "{}" : stored);
    player.crystal = json.value(std::string(CrystalCurrency), 0);
    for (const RechargingCurrency& currency : Keys) {
        ReadKeys(currency, json.value(std::string(currency.code), nlohmann::json::object()), world, player);
    }
}

std::string WriteCurrencies(const PlayerData& player) {
    nlohmann::json json;
    json[CrystalCurrency] = player.crystal;
    for (const RechargingCurrency& currency : Keys) {
        json[currency.code]["amount"] = player.*currency.amount;
        // Full keys need no time, as a missing one is read back as a full interval from then.
        if (player.*currency.amount < player.*currency.cap) {
            json[currency.code]["next"] = floor<seconds>(player.*currency.next).time_since_epoch().count();
        }
    }
    return json.dump();
}

Currencies BalancesOf(const PlayerData& player) {
    Currencies balances{{std::string(CrystalCurrency), {.amount = player.crystal}}};
    for (const RechargingCurrency& currency : Keys) {
        balances.emplace(currency.code,
                         CurrencyBalance{.amount = player.*currency.amount, .nextRecharge = player.*currency.next});
    }
    return balances;
}

}  // namespace quorvane::server
