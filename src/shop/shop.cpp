/*
 * Fills the gold shop's four lists from the wares and switches between their tabs. RenderShop
 * clones a row template for each ware, and the row's button hands that ware to the confirmation
 * window in ShopPurchase. The tabs change what is shown and do not rebuild the rows.
 */
#include "shop/shop.hpp"

#include <fmt/format.h>

#include "data/gold_shop.hpp"
#include "data/numbers.hpp"
#include "data/unlock_contents.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_icons.hpp"
#include "shop/shop_purchase.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/selected_look.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

/// What the names of each tab's objects begin with.
constexpr std::array<std::string_view, AllShops.size()> TabNames{"ItemShop", "WeaponShop", "ArmorShop",
                                                                 "AccessoryShop"};

// The enum's value is the index into TabNames, so the two orders must agree. "ArmorShop" and "Tab"
// make "ArmorShopTab", which has to be the object's name in the scene.
Node PartOf(WhatShop shop, std::string_view part) {
    return Objects::shopPanel.Descendant(fmt::format("{}{}", TabNames.at(static_cast<std::size_t>(shop)), part));
}

void SetObjectActivity(WhatShop shown) {
    for (const WhatShop shop : AllShops) {
        PartOf(shop, "ScrollView").SetShown(shop == shown);
        ShowSelected(PartOf(shop, "Tab"), shop == shown);
    }
}

void FillRow(Node row, const ShopWare& ware) {
    const ItemGreatType type = ShopPurchase::TypeOf(ware);
    row.Child("itemName")
        .SetText(Calculator::GetItemNameLanguage(ware.code, type))
        .SetColor(Calculator::GradeTextColoring(Calculator::GetItemGrade(ware.code, type)));
    row.Child("itemCost").SetText(Calculator::PointWrite(ware.price));
    // The ware is captured by value, so the button does not depend on the list that RenderShop
    // loops over.
    row.Child("PurchaseButton").OnClick([ware] { ShopPurchase::Open(ware); });
    Calculator::RenderItemIcon(row.Child("frame"), ware.code, type);
}

// Being a template, it gives each tab a function without parameters, which the handler table can
// hold.
template <WhatShop Shop>
void SelectTab() {
    SoundManager::Click();
    SetObjectActivity(Shop);
}

void OpenShop() {
    if (UnlockContents::CheckUnlockEquipment()) {
        SoundManager::Click();
        Calculator::OnPanel(Objects::shopPanel);
    }
}

const Handlers ShopHandlers{
    {"ShopPanelButton.OnClick", OpenShop},
    {"ShopTab.ItemShop", SelectTab<WhatShop::Item>},
    {"ShopTab.WeaponShop", SelectTab<WhatShop::Weapon>},
    {"ShopTab.ArmorShop", SelectTab<WhatShop::Armor>},
    {"ShopTab.AccessoryShop", SelectTab<WhatShop::Accessory>},
};

}  // namespace

// Clears nothing first: another call would add a second set of rows to the lists.
void Shop::RenderShop() {
    const Node rowTemplate = Objects::shopPanel.Descendant("ShopItemObject");
    for (const WhatShop shop : AllShops) {
        const Node contents = PartOf(shop, "Contents");
        for (const ShopWare& ware : ShopWares(shop)) {
            FillRow(rowTemplate.Clone(contents).Show(), ware);
        }
    }
    SetObjectActivity(WhatShop::Item);
}

}  // namespace quorvane
