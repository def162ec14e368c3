/*
 * Opens the special shop on a suitable tab and fills it from the shop table. The table is one long
 * list in which marker rows begin the sections, and RenderDataShop renders the rows between a
 * tab's marker and the next. The entry buttons first pass MayOpen, then open the panel and click a
 * tab in code. RenderDataShopCustom records the tab in the shared data, updates the labels and
 * renders.
 */
#include "shop/special_shop.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "backend/notices.hpp"
#include "data/game.hpp"
#include "data/offers.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "platform/log.hpp"
#include "platform/shutdown.hpp"
#include "shop/bonus_ladders.hpp"
#include "shop/iap_manager.hpp"
#include "shop/shop_line_code.hpp"
#include "ui/copies.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::RenderSpecialShop {

// The tab last chosen through RenderDataShopCustom. Calling RenderDataShop directly does not
// change it.
std::string data;

namespace {

const ResetAtShutdown Reset{data};

// Begins the "item" cell of a marker row, as in "ShopLineIndicate-[<tab>]". The same mark ends the
// section before it.
constexpr std::string_view SectionMark = "ShopLineIndicate";
constexpr int MaxSectionRows = 2000;
constexpr std::array<std::string_view, 3> PackTabs{"초심자팩", "패키지구매", "패키지구매2"};
constexpr std::array StarterPacks{"wc1", "wc2", "wc3", "wc4", "wp1", "wp2"};

Node TabBar() {
    return Objects::specialShopPanel.Child("ShopGroupHorizontal");
}

void RenderSection(Node rows, std::string_view tab) {
    const ShopUICode& table = Game::shopUICodeDB;
    const std::optional<int> marker = table.FindRow(fmt::format("{}-[{}]", SectionMark, tab));
    if (!marker) {
        Log::Developer("{}-[{}] 데이터가 없습니다.", SectionMark, tab);
        return;
    }
    const std::vector<std::string> productIds = IAPManager::ProductIdList();
    // Rows start just below the marker. With the marker at row 10, the last one that can be read
    // is row 2010, or the table's last row if that comes first.
    const int end = std::min(table.LineSize(), *marker + 1 + MaxSectionRows);
    for (int row = *marker + 1; row < end; ++row) {
        // An empty "item" cell ends the section as well, so rows below a gap are not shown.
        if (const std::string& item = table.Cell(row, "item"); item.empty() || Contains(item, SectionMark)) {
            break;
        }
        ShopLineCode::RenderLine(AddRow(rows), row, productIds);
    }
}

void RenderDataShopCustom(Node button, const std::string& custom) {
    SoundManager::Click();
    data = custom;
    for (const Node tab : TabBar().Children()) {
        ShowSelected(tab, tab == button);
    }
    Objects::specialShopPanel.Child("TabName").SetText(button.GetText());
    Objects::specialShopPanel.Child("TabNote").SetText(Localize::Get("특별상점설명:" + custom));
    RenderDataShop(data);
    // Scrolled after the new rows are in place, so a tab does not open at the previous one's
    // position.
    Objects::specialShopPanel.Child("Scroll View").Get<ScrollView>().SetPosition(ScrollView::Top);
}

// Clicking the tab in code leaves the selection, labels and rows to the tab's own handler.
void OpenAt(Node tab) {
    Calculator::OnPanel(Objects::specialShopPanel);
    tab.Click();
}

/// Tells the player why not.
bool MayOpen() {
    SoundManager::Click();
    if (!GameEvent::cashShopAvailable) {
        Notification::Show(Localize::Get("베타불가"), true);
        return false;
    }
    if (!UnlockContents::CheckUnlockSpecialShop()) {
        Notices::Say("게임진행시오픈");
        return false;
    }
    return true;
}

void OnClick() {
    if (MayOpen()) {
        // A single missing starter pack is enough to open the first tab; with all of them bought,
        // the second opens.
        const bool hasAllStarterPacks = std::ranges::all_of(
            StarterPacks, [](const char* code) { return HasPurchased(*Game::player, PurchaseLimit::Once, code); });
        OpenAt(TabBar().ChildAt(hasAllStarterPacks ? 1 : 0));
    }
}

void GainArenaKeybuttonClick() {
    if (MayOpen()) {
        OpenAt(TabBar().Child("ByCrystal"));
    }
}

/// While the shop is locked, these buttons say nothing.
void GainCurrency(std::string_view tab) {
    // Asked before MayOpen, which would show a notice. MayOpen plays the click itself, so either
    // path sounds once.
    if (!UnlockContents::CheckUnlockSpecialShop()) {
        SoundManager::Click();
    } else if (MayOpen()) {
        OpenAt(TabBar().Child(tab));
    }
}

const Handlers SpecialShopHandlers{
    {"RenderSpecialShop.RenderDataShopCustom", RenderDataShopCustom},
    {"SpecialShopPanelButton.OnClick", OnClick},
    {"SpecialShopPanelButton.GainArenaKeybuttonClick", GainArenaKeybuttonClick},
    {"SpecialShopPanelButton.GainGoldButtonClick", [] { GainCurrency("purchaseGoldButton"); }},
    {"SpecialShopPanelButton.GainCrystalButtonClick", [] { GainCurrency("purchaseCrystalButton"); }},
};

}  // namespace

// Rebuilds the rows from scratch, so it can be called repeatedly. A tab without a marker row
// leaves the list empty and shows the "Empty" object.
void RenderDataShop(std::string_view tab) {
    const Node panel = Objects::specialShopPanel;
    panel.Child("packinfotext").SetShown(std::ranges::count(PackTabs, tab) > 0);
    BonusLadders::RenderButtons();

    const Node rows = panel.Child("Scroll View/Viewport/ShopItemGroupHorizontal");
    Calculator::ResetObjectList(rows);
    RenderSection(rows, tab);
    // Rows just cleared may still be among the children while they await destruction, and a row
    // may have been hidden by its "hideCode". Neither counts as content.
    panel.Child("Empty").SetShown(
        std::ranges::none_of(rows.Children(), [](Node row) { return row.IsShown() && !row.IsBeingDestroyed(); }));
}

}  // namespace quorvane::RenderSpecialShop
