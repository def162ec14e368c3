#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/player_data.hpp"

namespace quorvane {

/// How often something can be had. Each limit has its list of purchase codes in the player's record.
enum class PurchaseLimit : std::uint8_t { None, Daily, Weekly, Monthly, Once };

/// By the word that the tables use: "daily", "weekly", "monthly" or "purchased". Any other is `None`.
PurchaseLimit ParsePurchaseLimit(std::string_view word);
bool HasPurchased(const PlayerData& player, PurchaseLimit limit, std::string_view code);
/// Whether any of the lists holds the code.
bool HasPurchased(const PlayerData& player, std::string_view code);
void NotePurchase(PlayerData& player, PurchaseLimit limit, std::string code);

/// A fixed offer of the special shop. Its price and goods are tunable values, named after its key.
struct Offer {
    /// An ad offer also takes gold in place of the ad.
    enum class Payment : std::uint8_t { Ad, Gold, Crystal };

    struct Goods {
        /// An item code, "gold" or "arenaKey".
        std::string code;
        int count = 1;
    };

    [[nodiscard]] int Price(const Tables& tables = GameTables()) const;
    [[nodiscard]] Goods GetGoods(const Tables& tables = GameTables()) const;
    /// What stands in the purchase list once it has been taken.
    [[nodiscard]] std::string PurchaseCode(const Tables& tables = GameTables()) const;
    [[nodiscard]] bool IsSoldOut(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables()) const;

    /// The server function that sells it.
    std::string_view function;
    Payment payment;
    std::string_view key;
    PurchaseLimit limit = PurchaseLimit::None;
};

std::span<const Offer> AllOffers();
/// Throws `DataError` when no offer has that function.
const Offer& OfferOf(std::string_view function);

/// A run of one-time bonuses: the first is free, two more take an ad each, and the rest are store products.
struct BonusLadder {
    static constexpr int FirstStoreStep = 3;

    [[nodiscard]] bool IsFinished(const PlayerData& player) const {
        return player.*step < 0 || player.*step > lastStep;
    }
    /// The store product of a step; nothing for a step that is not sold there.
    [[nodiscard]] std::optional<std::string> ProductOf(int atStep) const;
    [[nodiscard]] bool Sells(std::string_view productId) const { return productId.starts_with(productPrefix); }

    /// The server function that gives the steps before the store's.
    std::string_view function;
    std::string_view productPrefix;
    /// The player's next step.
    int PlayerData::* step;
    int lastStep;
};

inline constexpr BonusLadder GoldLadder{"FirstGoldBonus", "firstpurchasegoldbonus", &PlayerData::firstGoldBonus, 6};
inline constexpr BonusLadder CrystalLadder{"FirstCrystalBonus", "firstpurchasecrystalbonus",
                                           &PlayerData::firstCrystalBonus, 8};

/// How many times in all "GetSomeMoney" pays gold for an ad.
inline constexpr int SomeMoneyUses = 3;

/// Why no further gold-dungeon ticket can be had for an ad or for gold, as a language key; nothing when one can.
std::optional<std::string_view> AdGoldTicketRefusal(const PlayerData& player = CurrentPlayer(),
                                                    const Tables& tables = GameTables());

}  // namespace quorvane
