/*
 * Turns a press on a shop row into a confirmed purchase. Choose finds the row in a fixed table,
 * checks limit and funds, and opens a confirmation panel that ChooseLadderStep shares for products
 * sold by the store. Opening it puts the action in onConfirm, the one pending purchase, which the
 * confirm button runs. An offer for gold or crystals calls a server function and closes the panel
 * only on success; a ladder step starts the store purchase and closes the panel at once.
 */
#include "shop/special_shop_purchase.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "data/offers.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_icons.hpp"
#include "platform/shutdown.hpp"
#include "shop/iap_caster.hpp"
#include "shop/iap_manager.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"

namespace quorvane::SpecialShopPurchase {
namespace {

using enum Counter;

// Goods with this code get their name and picture in QuestionOf from fixed keys, not from the item
// lookups.
constexpr std::string_view ArenaKeyCode = "arenaKey";

/// An offer as the rows know it.
struct WhatPurchase {
    Counter counter;
    // Unique within a counter, and case counts: "StatFruit" is a weekly offer, "statfruit" a
    // crystal one.
    std::string_view name;
    // The key with which Choose fetches the offer's terms from OfferOf.
    std::string_view function;
    /// Follows the name of the goods in the question; "{}" is their count.
    std::string_view suffix = "</color>";
};

// The closing tag ends the yellow that QuestionOf opens, so a count of 10 reads "x10" in yellow.
constexpr std::string_view Times = "x{}</color>";
constexpr std::string_view Amount = " {}</color>";

// Rows without a suffix take the default, which has no "{}", so their question leaves the count to
// the panel's separate count label.
constexpr auto Purchases = std::to_array<WhatPurchase>({
    {DailyPurchase, "GoldDailyTalentFruit", "PurchaseDailyTalentFruit"},
    {WeeklyPurchase, "AwakenStone", "PurchaseGoldWeeklyAwakenStone"},
    {WeeklyPurchase, "StatFruit", "PurchaseWeeklyStatFruit"},
    {WeeklyPurchase, "GoodMap", "PurchaseWeeklyGoodMap"},
    {MonthlyPurchase, "ForceFruit", "PurchaseMonthlyForceFruit"},
    {MonthlyPurchase, "MemoryFruit", "PurchaseMonthlyMemoryFruit"},
    {MonthlyPurchase, "CreateStone", "PurchaseMonthlyCreateStone"},
    {Crystal, "arenaKey", "PurchaseArenaKey", Times},
    {Crystal, "exppotion", "PurchaseExpPotion"},
    {Crystal, "talfruit", "PurchaseTalentFruit"},
    {Crystal, "statfruit", "PurchaseStatFruit"},
    {Crystal, "expscrolls", "PurchaseExpScrolls"},
    {Crystal, "tal10", "PurchaseTalentFruit10", Times},
    {Crystal, "tal100", "PurchaseTalentFruit100", Times},
    {Crystal, "DailyJewelTicket1", "PurchaseDailyJewelTicket1", "x{}"},
    {Crystal, "DailyJewelTicket2", "PurchaseDailyJewelTicket2", "x{}"},
    {Crystal, "DailyJewelTicket3", "PurchaseDailyJewelTicket3", "x{}"},
    {WeekCrystal, "weektal", "PurchaseWeeklyStatFruit2"},
    {WeekCrystal, "weektal3", "PurchaseWeeklyStatFruit3", Times},
    {WeekCrystal, "weekgak", "PurchaseWeeklyAwakenStone"},
    {GoldPack, "uno", "PurchaseGold1", Amount},
    {GoldPack, "dos", "PurchaseGold2", Amount},
    {GoldPack, "tres", "PurchaseGold3", Amount},
    {GoldPack, "cuatro", "PurchaseGold4", Amount},
    {GoldPack, "cinco", "PurchaseGold5", Amount},
    {GoldPack, "seis", "PurchaseGold6", Amount},
});

/// What the confirm button does. It is emptied as the panel closes, so that a second press buys nothing.
std::function<void()> onConfirm;
const ResetAtShutdown Reset{onConfirm};

Node Panel() {
    return Objects::specialShopPurchaseConfirmPanel;
}

struct Question {
    std::string what;
    Sprite picture;
    // At 1 the count label stays hidden, which is what a ladder step gets by leaving this out.
    int count = 1;
    // Text, because the store hands over its prices already written, currency included.
    std::string price;
    /// None for a price in money.
    Sprite currency;
};

// Replaces whatever action was pending. Each part is set or hidden on every call, since the panel
// still holds what the previous offer left in it.
void LoadPanel(const Question& question, std::function<void()> confirm) {
    onConfirm = std::move(confirm);
    Calculator::OnPanel(Panel());
    Panel().Child("Text").SetText(fmt::format("{}\n{}", Localize::Get("구매확인"), question.what));
    Panel().Child("Picture").SetSprite(question.picture);
    Panel().Child("Count").SetText("×" + Calculator::PointWrite(question.count)).SetShown(question.count > 1);
    Panel().Child("Price/Value").SetText(question.price);
    Panel().Child("Price/Currency").SetSprite(question.currency).SetShown(static_cast<bool>(question.currency));
}

// Emptying onConfirm destroys the stored action, possibly while that action is running;
// PurchaseConfirmButton therefore runs a copy.
void ClosePanel() {
    onConfirm = nullptr;
    Calculator::OffPanel(Panel());
}

// Nothing is deducted or credited here. The fresh data from the server brings the new balance and
// goods.
void Complete(std::string_view noticeKey) {
    ClosePanel();
    Notices::Success(noticeKey);
    GetServerData::GetAllData();
}

void YouNeedCrystal() {
    Notices::Problem("크리부족");
}

// The panel stays open until the server agrees, so after a refusal the action is still pending and
// can be confirmed again. Choose compared the price with the client's copy of the balance, so the
// server may still find too few crystals.
void Buy(const Offer& offer) {
    ServerCall call{.loadingPanel = true};
    if (offer.payment == Offer::Payment::Crystal) {
        call.onTrue = [] { Complete("구매성공"); };
        call.onFalse = YouNeedCrystal;
    } else {
        call.onTrue = [] { Complete("구매완료"); };
    }
    Calculator::ExecuteCloudScript(std::string(offer.function), std::move(call));
}

// Writes the offer for the panel. The goods, their count and the price come from the offer; the
// table row only adds the suffix.
Question QuestionOf(const WhatPurchase& purchase, const Offer& offer) {
    const Offer::Goods goods = offer.GetGoods();
    const bool isKey = goods.code == ArenaKeyCode;
    const std::string name = isKey ? Localize::Get("아레나열쇠") : Calculator::GetItemNameLanguage(goods.code);
    return {
        .what = "<color=yellow>" + name + ReplaceAll(purchase.suffix, "{}", Calculator::PointWrite(goods.count)),
        .picture = isKey ? Sprite::Load("Key/arena") : Calculator::GetItemIcon(goods.code),
        .count = goods.count,
        .price = Calculator::PointWrite(offer.Price()),
        .currency = Sprite::Load("CostImage", offer.payment == Offer::Payment::Crystal ? "crystal" : "gold"),
    };
}

// With nothing pending, the empty function tests false and the press does nothing.
void PurchaseConfirmButton() {
    // A copy, since it may close the panel.
    if (const auto confirm = onConfirm) {
        confirm();
    }
}

const Handlers ConfirmHandlers{{"SpecialShopPurchase.PurchaseConfirmButton", PurchaseConfirmButton}};

}  // namespace

void Choose(Counter counter, std::string_view name) {
    const auto* const purchase = std::ranges::find_if(
        Purchases, [&](const WhatPurchase& entry) { return entry.counter == counter && entry.name == name; });
    if (purchase == Purchases.end()) {
        return;
    }
    const Offer& offer = OfferOf(purchase->function);
    // Picks both the balance to compare and the notice to show. A balance equal to the price is
    // enough: 100 crystals buy an offer at 100, 99 do not.
    const bool isForCrystals = offer.payment == Offer::Payment::Crystal;
    // At the plain crystal counter, a limit is left to the row's lock and to the server.
    if (counter != Crystal && offer.IsSoldOut()) {
        // Tested before the funds, so an offer that is both sold out and too dear is reported as
        // sold out.
        Notices::Problem("품절");
    } else if ((isForCrystals ? Game::player->crystal : Game::player->money) < offer.Price()) {
        Notices::Problem(isForCrystals ? "크리부족" : "돈부족");
    } else {
        // The action keeps a reference to the offer, so what OfferOf returns must live on after
        // this call.
        LoadPanel(QuestionOf(*purchase, offer), [&offer] { Buy(offer); });
    }
}

// The player's progress on the ladder selects the product. There must be one for that step, as the
// result is unwrapped without a check.
void ChooseLadderStep(const BonusLadder& ladder, std::string_view stepText, std::string_view picture) {
    const std::string productId = ladder.ProductOf((*Game::player).*ladder.step).value();
    LoadPanel(
        {.what = std::string(stepText), .picture = Sprite::Load(picture), .price = IAPManager::GetPrice(productId)},
        [productId] {
            // The action owns its copy of the product id, because the local one is gone by the
            // time the button is pressed.
            IAPCaster::RunIAPs(productId);
            ClosePanel();
        });
}

}  // namespace quorvane::SpecialShopPurchase
