/*
 * Drives the special shop through its interface: a tab is opened, a card is found by its table
 * row, its button is pressed and the reward is waited for.
 */
#include "support/game/shop_journey.hpp"

#include "shop/special_shop.hpp"
#include "ui/objects.hpp"

namespace quorvane {

void ShopJourney::OpenTab(const std::string& tabButton) {
    if (!Objects::specialShopPanel.IsShown()) {
        Tap("SpecialShopButton");
    }
    Tap("ShopGroupHorizontal/" + tabButton);
    Frames(2);
}

Node ShopJourney::Card(std::string_view key) {
    const ShopUICode& table = Game::shopUICodeDB;
    // The child index is the distance from the open tab's marker row: with the marker in row 10, a
    // key in row 12 is child 2. The key must therefore belong to the open tab.
    const int marker = table.FindRow("ShopLineIndicate-[" + RenderSpecialShop::data + "]").value();
    return Named("ShopItemGroupHorizontal").ChildAt(table.FindRow(key).value() - marker);
}

void ShopJourney::Press(std::string_view key) {
    ScrollTo(Card(key).Child("purchaseButton"));
    Tap(Card(key).Child("purchaseButton"));
}

bool ShopJourney::IsSoldOut(std::string_view key) {
    const Node button = Card(key).Child("purchaseButton");
    return button.Child("soldIcon").IsShown() && !button.IsInteractable();
}

void ShopJourney::WatchAd() {
    Tap("FinishAdButton");
    AwaitReward();
}

void ShopJourney::AwaitReward() {
    WaitUntil([] {
        // All four must be gone in the same check.
        return !IsLoading() && !Objects::adOrMoneyPanel.IsShown() && !Objects::onlyAdPanel.IsShown() &&
               !Objects::specialShopPurchaseConfirmPanel.IsShown();
    });
    Settle();
    Frames(2);
}

}  // namespace quorvane
