/*
 * Holds the offers of the special shop and works out their prices, goods and purchase codes from
 * the tunable values. A function name leads through OfferOf to an offer, and IsSoldOut looks for
 * the offer's purchase code in the player's list for its limit. Whoever records a sale must pass
 * NotePurchase that same code and limit, or the offer will not count as sold out. The bonus
 * ladders and the ticket limits are worked out separately from these offers.
 */
#include "data/offers.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/data_error.hpp"
#include "data/tables.hpp"

namespace quorvane {
namespace {

using enum PurchaseLimit;
using enum Offer::Payment;

// The pointer to member lets one entry serve whichever player is passed in. The limit None has no
// entry, so nothing is recorded or found under it.
struct PurchaseList {
    PurchaseLimit limit;
    std::string_view word;
    std::vector<std::string> PlayerData::* codes;
};

constexpr std::array<PurchaseList, 4> PurchaseLists{{
    {Daily, "daily", &PlayerData::purchasedDaily},
    {Weekly, "weekly", &PlayerData::purchasedWeekly},
    {Monthly, "monthly", &PlayerData::purchasedMonthly},
    {Once, "purchased", &PlayerData::purchasedItems},
}};

// An offer without a fourth value has the limit None and so never sells out. OfferOf takes the
// first match, so function names must stay unique. A new key also needs its price and goods among
// the tunable values.
constexpr auto Offers = std::to_array<Offer>({
    {"WeeklyGold500", Ad, "weeklygold500", Weekly},
    {"WeeklyGoldDungeonTicket1", Ad, "wwgt1", Weekly},
    {"WeeklyGoldDungeonTicket2", Ad, "wwgt2", Weekly},
    {"DailyGold1", Ad, "daily100G", Daily},
    {"DailyGold2", Ad, "daily100G2", Daily},
    {"DailyGold3", Ad, "daily100G3", Daily},
    {"DailyJewelTicket", Ad, "dailyJewTic", Daily},
    {"DailyTalentFruit", Ad, "dailyTaleF", Daily},
    {"PurchaseDailyTalentFruit", Gold, "dailyTaleFGold", Daily},
    {"PurchaseGoldWeeklyAwakenStone", Gold, "weeklyAwkStone", Weekly},
    {"PurchaseWeeklyStatFruit", Gold, "weeklyStatF", Weekly},
    {"PurchaseWeeklyGoodMap", Gold, "weeklyGoodMap", Weekly},
    {"PurchaseMonthlyForceFruit", Gold, "monthlyForceFruit", Monthly},
    {"PurchaseMonthlyMemoryFruit", Gold, "monthlyMemoryFruit", Monthly},
    {"PurchaseMonthlyCreateStone", Gold, "monthlyCreatSt", Monthly},
    {"PurchaseArenaKey", Crystal, "arenaKey"},
    {"PurchaseExpPotion", Crystal, "exppotion"},
    {"PurchaseTalentFruit", Crystal, "talfruit"},
    {"PurchaseStatFruit", Crystal, "statfruit"},
    {"PurchaseExpScrolls", Crystal, "expscrolls"},
    {"PurchaseTalentFruit10", Crystal, "tal10"},
    {"PurchaseTalentFruit100", Crystal, "tal100"},
    {"PurchaseDailyJewelTicket1", Crystal, "DailyJewelTicket1", Daily},
    {"PurchaseDailyJewelTicket2", Crystal, "DailyJewelTicket2", Daily},
    {"PurchaseDailyJewelTicket3", Crystal, "DailyJewelTicket3", Daily},
    {"PurchaseWeeklyStatFruit2", Crystal, "weektal", Weekly},
    {"PurchaseWeeklyStatFruit3", Crystal, "weektal3", Weekly},
    {"PurchaseWeeklyAwakenStone", Crystal, "weekgak", Weekly},
    {"PurchaseGold1", Crystal, "gldPr1"},
    {"PurchaseGold2", Crystal, "gldPr2"},
    {"PurchaseGold3", Crystal, "gldPr3"},
    {"PurchaseGold4", Crystal, "gldPr4"},
    {"PurchaseGold5", Crystal, "gldPr5"},
    {"PurchaseGold6", Crystal, "gldPr6"},
});

const PurchaseList* ListOf(PurchaseLimit limit) {
    const auto* const list = std::ranges::find(PurchaseLists, limit, &PurchaseList::limit);
    return list != PurchaseLists.end() ? list : nullptr;
}

}  // namespace

PurchaseLimit ParsePurchaseLimit(std::string_view word) {
    const auto* const list = std::ranges::find(PurchaseLists, word, &PurchaseList::word);
    // A misspelt word in a table gives None, and so no limit, instead of an error.
    return list != PurchaseLists.end() ? list->limit : None;
}

bool HasPurchased(const PlayerData& player, PurchaseLimit limit, std::string_view code) {
    const PurchaseList* const list = ListOf(limit);
    // The null test comes first because None has no list; such a purchase is reported as not made.
    return list != nullptr && std::ranges::count(player.*list->codes, code) > 0;
}

bool HasPurchased(const PlayerData& player, std::string_view code) {
    return std::ranges::any_of(PurchaseLists,
                               [&](const PurchaseList& list) { return HasPurchased(player, list.limit, code); });
}

void NotePurchase(PlayerData& player, PurchaseLimit limit, std::string code) {
    // Codes are appended without a check for repeats, which does no harm to HasPurchased, as it
    // only asks whether there is at least one.
    if (const PurchaseList* const list = ListOf(limit)) {
        (player.*list->codes).push_back(std::move(code));
    }
}

int Offer::Price(const Tables& tables) const {
    const VariousData& values = tables.variousDataDB;
    // All ad offers share the one price "AdGold". A crystal offer such as "gldPr1" has its price
    // directly under its key, while the gold offer "weeklyStatF" has it under "weeklyStatFPrice".
    if (payment == Ad) {
        return values.GetInt("AdGold");
    }
    return payment == Crystal ? values.GetInt(key) : values.GetInt(fmt::format("{}Price", key));
}

Offer::Goods Offer::GetGoods(const Tables& tables) const {
    // The value has the form code, dash, count: "gold-500" means 500 of "gold". If there is no
    // second piece, at(1) throws std::out_of_range. The code itself must not contain a dash,
    // because the piece after the first dash is read as the count.
    const std::vector<std::string> pieces = Split(tables.variousDataDB.GetData(fmt::format("{}Goods", key)), "-");
    return {.code = pieces[0], .count = ParseInt(pieces.at(1))};
}

std::string Offer::PurchaseCode(const Tables& tables) const {
    // The value under a crystal offer's key is its price, so there the key itself serves.
    return payment == Crystal ? std::string(key) : tables.variousDataDB.GetData(key);
}

bool Offer::IsSoldOut(const PlayerData& player, const Tables& tables) const {
    // For an offer with the limit None this is false however often it was bought.
    return HasPurchased(player, limit, PurchaseCode(tables));
}

std::span<const Offer> AllOffers() {
    return Offers;
}

const Offer& OfferOf(std::string_view function) {
    const auto* const offer = std::ranges::find(Offers, function, &Offer::function);
    if (offer == Offers.end()) {
        throw DataError(fmt::format("No offer is sold by {}", function));
    }
    return *offer;
}

std::optional<std::string> BonusLadder::ProductOf(int atStep) const {
    // Store products are numbered from 1, starting at step 3. For GoldLadder, whose last step is
    // 6, steps 3 to 6 give "firstpurchasegoldbonus1" to "firstpurchasegoldbonus4", and steps 2 and
    // 7 give nothing.
    if (atStep < FirstStoreStep || atStep > lastStep) {
        return std::nullopt;
    }
    return fmt::format("{}{}", productPrefix, atStep - FirstStoreStep + 1);
}

std::optional<std::string_view> AdGoldTicketRefusal(const PlayerData& player, const Tables& tables) {
    // This limit is tested first, so its reason is the one reported when both are reached.
    // Reaching a limit is enough: with a limit of 3, a count of 3 is refused and 2 is not.
    if (player.adGoldTicket >= tables.variousDataDB.GetInt("adGoldDungeonTicketLimit")) {
        return "내일가능";
    }
    // This one looks at the tickets now held, so using some up lifts the refusal.
    if (player.itemList.goldDTicket >= tables.variousDataDB.GetInt("gainTicketGoldDungeonLimit")) {
        return "골쿠많음";
    }
    return std::nullopt;
}

}  // namespace quorvane
