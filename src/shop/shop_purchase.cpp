/*
 * Runs the confirmation window through which a ware is bought for gold. Open stores the ware and
 * resets the count, ClickCount changes the count and redraws, and Confirm takes the ware out of
 * the shared state and sends the purchase to the server. Gold is checked twice, as Open knows the
 * price of one unit and the count may have grown since.
 */
#include "shop/shop_purchase.hpp"

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/notices.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "engine/scene/registry.hpp"
#include "platform/shutdown.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::ShopPurchase {
namespace {

// MaxPieces limits the whole equipment inventory, MaxStack the held count of a single item.
constexpr std::size_t MaxPieces = 500;
constexpr int MaxStack = 9999;

/// Empty once it has been confirmed, so that a second press on the shrinking window buys nothing.
std::optional<ShopWare> ware;
int count = 1;
const ResetAtShutdown Reset{ware, count};

// Needs a ware: Open has just set one, and ClickCount checks for it.
void Render() {
    const Node window = Objects::shopPurchaseConfirmWindow;
    const std::string name = Calculator::GetItemNameLanguage(ware->code, TypeOf(*ware));
    Objects::shopPurchaseConfirmItemNameText.SetText(
        fmt::format("{} - {}{}", Localize::Get("구매"), name, count > 1 ? fmt::format(" {}", count) : ""));
    Objects::shopPurchaseConfirmItemCostText.SetText(
        fmt::format("{} {}", Calculator::PointWrite(ware->PriceOf(count)), Localize::Get("골드")));
    Calculator::RenderItemIcon(window.Child("Ware"), ware->code, TypeOf(*ware));
    window.Child("Held").SetShown(!ware->isEquipment);
    window.Child("Held/Value").SetText(Calculator::PointWrite(Game::player->itemList.GetItemCount(ware->code)));
    window.Child("window").SetShown(!ware->isEquipment);
    for (const int choice : ShopCounts) {
        ShowSelected(window.Child(fmt::format("window/itemCount{}", choice)), choice == count);
    }
}

void ClickCount(int chosen) {
    SoundManager::Click();
    // Equipment is bought singly, so its count stays at the 1 that Open set.
    if (ware && !ware->isEquipment) {
        count = chosen;
        Render();
    }
}

// Subtracting the count from the limit tests the total after the purchase: with 10 units, 9989
// held passes and ends at 9999, while 9990 is refused. The server gets the code and the count
// joined by "/".
void ConfirmServerAccess(const ShopWare& bought) {
    if (Game::player->money < bought.PriceOf(count)) {
        Notices::Problem("돈부족");
    } else if (Game::player->itemList.GetItemCount(bought.code) > MaxStack - count) {
        Notices::Problem("이미아이템많음");
    } else {
        Calculator::ExecuteCloudScript(
            "PurchaseShop",
            {.parameter = CallParameter::Join("/", bought.code, count), .loadingPanel = true, .retry = true});
    }
}

void Confirm() {
    if (!ware) {
        return;
    }
    // Checked before the ware is taken out, so the window stays open and Confirm can be pressed
    // again. The refusals in ConfirmServerAccess come after that point, and the window closes with
    // them.
    if (ware->isEquipment && Game::player->equipInventory.size() >= MaxPieces) {
        Notices::Problem("인벤꽉참");
        return;
    }
    SoundManager::Click();
    // The exchange empties the shared ware before the call begins, and the callee works on the
    // value taken out.
    ConfirmServerAccess(*std::exchange(ware, std::nullopt));
    Calculator::DownSizingAndSetActiveFalseObject(Objects::shopPurchaseConfirmWindow);
}

const Handlers PurchaseHandlers{{"ShopPurchase.ClickCount", ClickCount}, {"ShopPurchase.Confirm", Confirm}};

}  // namespace

void Open(const ShopWare& chosen) {
    SoundManager::Click();
    if (Game::player->money < chosen.price) {
        Notices::Problem("돈부족");
        return;
    }
    ware = chosen;
    // Reset before Render, or the window would show the count of the previous purchase.
    count = 1;
    Render();
    Calculator::UpSizingAndSetActiveTrueObject(Objects::shopPurchaseConfirmWindow);
}

}  // namespace quorvane::ShopPurchase
