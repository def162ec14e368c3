/*
 * Takes a purchase from the store's dialog to the credit on the server. `Purchase` refuses what
 * cannot be bought, then waits for the store, and a completed payment leads to
 * `CheckInAppPurchaseData`. `IAPCaster::RunIAPs` has set an exception in `BackgroundChecker`
 * beforehand, so each way out must reach `EndPurchase`, which lifts it.
 */
#include "shop/iap_manager.hpp"

#include "backend/account/background_checker.hpp"
#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "data/game.hpp"
#include "platform/log.hpp"
#include "platform/shutdown.hpp"
#include "shop/store.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::IAPManager {
namespace {

// Null until `InitStoreIAP` has run.
std::unique_ptr<Store> store;
const ResetAtShutdown Reset{store};
const Objects::OnFill SetUp{InitStoreIAP};

void EndPurchase() {
    BackgroundChecker::SetException(false);
}

// Does not end the purchase yet: the exception stays until the server call has succeeded or
// failed.
void OnPurchaseComplete() {
    Calculator::OffLoadingPanel();
    CheckInAppPurchaseData();
}

void OnPurchaseFailed() {
    Log::Developer("구매에 실패했습니다");
    Calculator::OffLoadingPanel();
    Notices::Problem("구매실패");
    EndPurchase();
}

}  // namespace

std::vector<std::string> ProductIdList() {
    return Game::variousDataDB.GetManyData(Calculator::GetVariousData("searchingPPP"));
}

void InitStoreIAP() {
    store = MakeStandInStore();
    store->Initialize(ProductIdList(), [](bool isReady) {
        if (!isReady) {
            Log::Warning("초기화에 실패했습니다");
        }
    });
    // Does not depend on the store being ready. A product without a price is turned away later, by
    // `Purchase`.
    SetPurchaseButtonScript();
}

// An empty text means that there is no store yet or that it knows no price for the product.
std::string GetPrice(std::string_view productID) {
    return store ? store->PriceOf(productID).value_or("") : "";
}

void Purchase(const std::string& productId) {
    if (!GameEvent::cashShopAvailable) {
        Notices::Problem("점검중");
        EndPurchase();
    } else if (GetPrice(productId).empty()) {
        Log::Warning("상품이 없거나 현재 구매가 불가능합니다");
        SoundManager::Error();
        Notification::Show("Error");
        EndPurchase();
    } else {
        Calculator::OnLoadingPanel();
        // `store` cannot be null here, because `GetPrice` would have returned an empty text and
        // the branch above would have been taken.
        store->Purchase(productId, [](bool isComplete) { isComplete ? OnPurchaseComplete() : OnPurchaseFailed(); });
    }
}

void CheckInAppPurchaseData() {
    const auto onCredited = [] {
        GetServerData::GetAllData();
        Notices::Success("구매성공");
    };
    // What is not credited now stays pending on the server until the next call or sign-in.
    Calculator::ExecuteCloudScript("CheckInAppPurchaseData", {.loadingPanel = true,
                                                              .retry = true,
                                                              .onTrue = onCredited,
                                                              .afterSuccess = EndPurchase,
                                                              .onFailure = EndPurchase});
}

}  // namespace quorvane::IAPManager
