// Three items for arena coins.

#include <array>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "data/arena_prizes.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_icons.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

// Ties a node of the shop window to the kind of item it may sell.
struct Shelf {
    std::string_view name;
    /// The shelf sells only an item whose code contains this.
    std::string_view codeFragment;
};

// The position is the slot number less one, and the length is bound to ShopSlots.
constexpr std::array<Shelf, Arena::ShopSlots> Shelves{{{"item", "nO"}, {"item (1)", "1"}, {"item (2)", "ri"}}};

const Shelf& ShelfOf(int slot) {
    // Slots count from 1, so slot 1 is index 0. Slot 0 or one past the last makes at() throw.
    return Shelves.at(static_cast<std::size_t>(slot - 1));
}

void RenderShelves() {
    for (int slot = 1; slot <= Arena::ShopSlots; ++slot) {
        const Arena::Offer offer = Arena::ShopOffer(slot);
        const Node shelf = Objects::arenaShopPanel.Child(ShelfOf(slot).name);
        Calculator::RenderItemIcon(shelf.Child("iconbg/invenItem"), offer.itemCode, ItemGreatType::Item, true);
        shelf.Child("nameImage").SetText(Calculator::GetItemNameLanguage(offer.itemCode));
        shelf.Child("costImage").SetText(Calculator::PointWrite(offer.price));
    }
}

void LoadPanel() {
    SoundManager::Click();
    // Drawn before the window appears, so it opens with the present offers.
    RenderShelves();
    Calculator::OnPanel(Objects::arenaShopPanel);
}

void Purchase(int slot) {
    const Arena::Offer offer = Arena::ShopOffer(slot);
    // An offer that does not fit its shelf is dropped without a notice, before coins are compared
    // or a call is made.
    if (!Contains(offer.itemCode, ShelfOf(slot).codeFragment)) {
        return;
    }
    if (Game::player->arenaCoin < offer.price) {
        Notification::NotifyErrorSound("아코부족");
        return;
    }
    // The slot is part of the function's name, as in "ArenaShopPurchase2". No coins are taken off
    // here: after a success the records are reloaded, and the shelves are redrawn once that is
    // done.
    Calculator::ExecuteCloudScript(
        fmt::format("ArenaShopPurchase{}", slot),
        {.loadingPanel = true, .onTrue = [] { GetServerData::GetAllData({.andThen = RenderShelves}); }});
}

const Handlers ShopHandlers{{"ArenaShop.OnClick", LoadPanel}, {"ArenaShop.Purchase", Purchase}};

}  // namespace
}  // namespace quorvane
