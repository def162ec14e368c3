#include "shop/iap_caster.hpp"

#include "backend/account/background_checker.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "data/game.hpp"
#include "data/offers.hpp"
#include "shop/iap_manager.hpp"
#include "shop/special_shop_purchase.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::IAPCaster {
namespace {

using SpecialShopPurchase::Counter;

/// The offer is tested against the crystals as last loaded; the fresh count arrives later.
void ChooseForCrystals(Counter counter, const std::string& data) {
    SoundManager::Click();
    Calculator::GetCurrencyData();
    SpecialShopPurchase::Choose(counter, data);
}

}  // namespace

void OnCrystalPurchaseClick(const std::string& data) {
    ChooseForCrystals(Counter::Crystal, data);
}

void OnWeekCrystalPurchaseClick(const std::string& data) {
    ChooseForCrystals(Counter::WeekCrystal, data);
}

void OnGoldPurchaseClick(const std::string& data) {
    ChooseForCrystals(Counter::GoldPack, data);
}

void OnButtonClick(const std::string& data) {
    if (HasPurchased(*Game::player, PurchaseLimit::Once, data) ||
        HasPurchased(*Game::player, PurchaseLimit::Weekly, data)) {
        SoundManager::Click();
        Notices::Problem("품절");
    } else {
        RunIAPs(data);
    }
}

void RunIAPs(const std::string& data) {
    // The store's dialog may take the player away from the game's window.
    BackgroundChecker::SetException(true);
    SoundManager::Click();
    IAPManager::Purchase(data);
}

}  // namespace quorvane::IAPCaster
