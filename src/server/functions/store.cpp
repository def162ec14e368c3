// Store products. A purchase is first recorded as pending and then credited, so a lost answer neither loses nor
// doubles it.

#include <algorithm>
#include <array>

#include "data/growth.hpp"
#include "data/offers.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

// Keeps each player's bought but uncredited products as one comma-joined string of product keys in
// the player's state. RecordStandInPurchase checks an offer and appends its key;
// CheckInAppPurchaseData later takes the whole list, credits what the product table knows and
// writes back the rest. Limits, ladder steps and payment totals change only in Credit, so a
// pending product still looks unbought to IsOnOffer.
constexpr std::string_view PendingKey = "pendingPurchases";
constexpr std::string_view PendingSeparator = ",";
constexpr std::array Ladders{&GoldLadder, &CrystalLadder};

std::vector<std::string> PendingPurchases(Player& player) {
    return SplitNonEmpty(player.State(PendingKey), PendingSeparator);
}

const BonusLadder* LadderOf(const TableRow& product) {
    const auto* const found =
        std::ranges::find_if(Ladders, [&](const BonusLadder* ladder) { return ladder->Sells(product.Key()); });
    return found != Ladders.end() ? *found : nullptr;
}

PurchaseLimit LimitOf(const TableRow& product) {
    return ParsePurchaseLimit(product.Text("limit"));
}

bool IsOnOffer(const TableRow& product, const PlayerData& data) {
    // A ladder sells one product at a time, the one for the player's current step; the limit and
    // level columns are not consulted for it.
    if (const BonusLadder* ladder = LadderOf(product)) {
        return ladder->ProductOf(data.*ladder->step) == product.Key();
    }
    return !HasPurchased(data, LimitOf(product), product.Key()) &&
           Calculator::GetCharactersHighestLevel(data) >= product.IntOrZero("level");
}

// Only items need room; other kinds of gain pass unchecked, and so does an empty list.
bool HasRoomFor(Player& player, const Gains& gains) {
    return std::ranges::all_of(gains, [&](const Gain& gain) {
        return gain.kind != Gain::Kind::Item || player.RoomFor(gain.code) >= gain.count;
    });
}

Gains Credit(Player& player, const TableRow& product) {
    PlayerData& data = player.Data();
    data.accumulatedPayment += static_cast<std::uint64_t>(product.Int("price"));
    data.removeAds = data.removeAds || product.IntOrZero("removesAds") != 0;
    NotePurchase(data, LimitOf(product), product.Key());
    if (const BonusLadder* ladder = LadderOf(product)) {
        // Moves the offer on: after a purchase at step 2, IsOnOffer compares with the product of
        // step 3.
        ++(data.*ladder->step);
    }
    return player.Give(product.Text("reward"));
}

/// A product that the table no longer lists stays pending.
Answer CheckInAppPurchaseData(Call& call) {
    Answer answer = Done();
    std::vector<std::string> unknown;
    for (const std::string& productId : PendingPurchases(call.player)) {
        if (const std::optional<TableRow> product = call.content.FindRow("Product", productId)) {
            // A key that stands in the list twice is credited twice, once for each purchase.
            answer.Announce(Credit(call.player, *product));
        } else {
            unknown.push_back(productId);
        }
    }
    // Replaces the whole list: from "a,b,c" with b gone from the table, a and c are credited and
    // "b" remains.
    call.player.SetState(PendingKey, Join(unknown, PendingSeparator));
    return answer;
}
SERVER_FUNCTION(CheckInAppPurchaseData);

// The answer is dropped here, but the credit has already reached the player and the list is
// already shortened.
const Registration CreditAtSignIn{
    [](Registry& registry) { registry.OnAccess([](Call& call) { CheckInAppPurchaseData(call); }); }};

/// The stand-in store's receipt.
Answer RecordStandInPurchase(Call& call) {
    Require(call.settings.standInPurchases && call.settings.cashShopAvailable);
    const std::optional<TableRow> product = call.content.FindRow("Product", call.parameter.Text());
    Validate(product.has_value(), "there is no such product");
    Require(IsOnOffer(*product, call.player.Data()));
    Require(HasRoomFor(call.player, Reward(product->Text("reward"), call.tables).Roll()), Reason::CantUseMore);

    std::vector<std::string> pending = PendingPurchases(call.player);
    // Ladder products count as limited, because the step moves only on crediting. Recorded twice,
    // one would advance the ladder by two.
    const bool isLimited = LimitOf(*product) != PurchaseLimit::None || LadderOf(*product) != nullptr;
    // Buying a limited product again while it is pending only leads on to its crediting.
    if (!isLimited || std::ranges::count(pending, product->Key()) == 0) {
        pending.push_back(product->Key());
        call.player.SetState(PendingKey, Join(pending, PendingSeparator));
    }
    return Done();
}
SERVER_FUNCTION(RecordStandInPurchase);

}  // namespace
}  // namespace quorvane::server
