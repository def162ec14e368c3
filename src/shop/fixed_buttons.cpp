// The special shop's fixed groups of buttons. Its tabs sell the same things, so the groups stay hidden.

#include <array>
#include <span>

#include <fmt/format.h>

#include "shop/iap_caster.hpp"
#include "shop/iap_manager.hpp"
#include "ui/objects.hpp"

namespace quorvane::IAPManager {
namespace {

using Texts = std::span<const char* const>;
using Action = void (*)(const std::string& data);

// The place in the list decides the button: "uno" belongs to button 1. `GoldLabels` runs parallel,
// so "200/20" names that same button, and reordering one list means reordering the other.
constexpr std::array GoldCodes{"uno", "dos", "tres", "cuatro", "cinco", "seis"};
constexpr std::array GoldLabels{"200/20", "1,050/100", "4,500/400", "10,000/780", "23,500/1,700", "58,000/3,600"};
constexpr std::array CrystalCodes{"exppotion", "talfruit", "statfruit", "expscrolls", "tal10", "tal100"};
constexpr std::array WeekCrystalCodes{"weektal", "weektal3", "weekgak"};
constexpr std::array WelcomeLabels{"2000G, 무강100", "2000G, 방강100", "2000G, 보강100",
                                   "10000G",         "세이버",         "다크우드 스태프"};

constexpr std::string_view GoldButtons = "goldGroup/Gold Purchase Button";
constexpr std::string_view WelcomeButtons = "WP group/WP Button";
constexpr std::string_view WeekButtons = "WK Group/IAP Button";

/// Buttons numbered from `firstButton` on, for the products from `firstProduct` on.
struct ProductButtons {
    // The path under the shop panel, without the number that `ButtonOf` appends.
    std::string_view buttons;
    std::size_t firstButton;
    std::size_t firstProduct;
    std::size_t count;
};

// Products are picked by their place in `ProductIdList`, counted from 0, so a change of order
// there puts other products on these buttons. The last row, for instance, puts products 26 to 45
// on week buttons 5 to 24, right after the four buttons of the row before.
constexpr auto ProductGroups = std::to_array<ProductButtons>({
    {"iapGroup1/IAP Button", 1, 14, 6},
    {WelcomeButtons, 1, 20, 6},
    {WeekButtons, 1, 6, 4},
    {WeekButtons, 5, 26, 20},
});

Node ButtonOf(std::string_view buttons, std::size_t number) {
    return Objects::specialShopPanel.Child(fmt::format("{} {}", buttons, number));
}

void BindOffers(std::string_view buttons, Texts codes, Action action) {
    for (std::size_t place = 0; place < codes.size(); ++place) {
        // The code is captured by value, because the click comes long after the loop and its
        // `place` are gone.
        ButtonOf(buttons, place + 1).OnClick([action, data = codes[place]] { action(data); });
    }
}

void BindProducts(const ProductButtons& group, std::span<const std::string> products) {
    for (std::size_t place = 0; place < group.count; ++place) {
        const Node button = ButtonOf(group.buttons, group.firstButton + place);
        // The list may be shorter than the groups expect. With 30 products, week buttons 5 to 8
        // get products 26 to 29, and buttons 9 to 24 are hidden instead of reading past the end.
        if (group.firstProduct + place >= products.size()) {
            button.Hide();
            continue;
        }
        const std::string& productId = products[group.firstProduct + place];
        // Captures a copy of the id, although `productId` is a reference: the list it refers to is
        // a local of `SetPurchaseButtonScript` and is gone when the button is clicked.
        button.OnClick([productId] { IAPCaster::OnButtonClick(productId); });
        // Week buttons have no list of labels, so they show the bare id. The welcome buttons get
        // their names from `SetNaming`.
        if (group.buttons == WeekButtons) {
            button.SetText(productId);
        }
    }
}

void SetNaming(std::string_view buttons, Texts labels) {
    for (std::size_t place = 0; place < labels.size(); ++place) {
        ButtonOf(buttons, place + 1).SetText(labels[place]);
    }
}

}  // namespace

// Every button is looked up below `specialShopPanel`, so that panel must be in place before this
// runs.
void SetPurchaseButtonScript() {
    const std::vector<std::string> products = ProductIdList();
    for (const ProductButtons& group : ProductGroups) {
        BindProducts(group, products);
    }
    BindOffers(GoldButtons, GoldCodes, IAPCaster::OnGoldPurchaseClick);
    BindOffers("CR Group/IAP Button", CrystalCodes, IAPCaster::OnCrystalPurchaseClick);
    BindOffers("WC Group/IAP Button", WeekCrystalCodes, IAPCaster::OnWeekCrystalPurchaseClick);
    SetNaming(GoldButtons, GoldLabels);
    SetNaming(WelcomeButtons, WelcomeLabels);
}

}  // namespace quorvane::IAPManager
