/*
 * Draws the two bonus buttons of the special shop and decides what a press does. The current step
 * is read from the player's data: step 0 is free, the steps below `FirstStoreStep` cost an ad, and
 * later ones are bought in the store. A free step goes straight to `Claim`, while an ad step gets
 * there through the ad panel and `RewardAds::Grant`. This code never advances the step itself; it
 * claims on the server and reloads the player's data.
 */
#include "shop/bonus_ladders.hpp"

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "backend/get_server_data.hpp"
#include "backend/notices.hpp"
#include "data/game.hpp"
#include "data/offers.hpp"
#include "engine/scene/registry.hpp"
#include "shop/ad_or_money_panel.hpp"
#include "shop/iap_manager.hpp"
#include "shop/special_shop_purchase.hpp"
#include "ui/gain_notices.hpp"
#include "ui/objects.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane::BonusLadders {
namespace {

// Joins a ladder's rules to its button, texts and ad panel, so that one set of functions serves
// both ladders.
struct LadderView {
    const BonusLadder& ladder;
    std::string_view button;
    /// With the number of a step, counted from 1, the key of its text.
    std::string_view textKey;
    std::string_view picture;
    void (*openAdPanel)(int);
    std::string_view errorCode;
    /// The gold of the free step, which the server does not announce.
    int freeGold = 0;

    // Read anew at each call, since a reload can change it. It counts from 0 while the text keys
    // count from 1, so step 0 of the gold ladder uses "골보1".
    [[nodiscard]] int Step() const { return (*Game::player).*ladder.step; }
    [[nodiscard]] std::string StepText() const { return Localize::Get(fmt::format("{}{}", textKey, Step() + 1)); }
    [[nodiscard]] Node Button() const { return Objects::specialShopPanel.Child(button); }
};

constexpr LadderView Gold{.ladder = GoldLadder,
                          .button = "First Gold Bonus Purchase Button",
                          .textKey = "골보",
                          .picture = "CostImage/gold",
                          .openAdPanel = AdOrMoneyPanel::FirstGoldBonus,
                          .errorCode = "389839",
                          .freeGold = 500};
constexpr LadderView Crystal{.ladder = CrystalLadder,
                             .button = "First Crystal Bonus Purchase Button",
                             .textKey = "크보",
                             .picture = "CostImage/crystal",
                             .openAdPanel = AdOrMoneyPanel::FirstCrystalBonus,
                             .errorCode = "938983"};

// A step with a product shows the store's price. Without one, step 0 is labelled as free and any
// other step as costing an ad.
std::string PriceOfStep(const LadderView& view) {
    if (const std::optional<std::string> product = view.ladder.ProductOf(view.Step())) {
        return IAPManager::GetPrice(*product);
    }
    return Localize::Get(view.Step() == 0 ? "상점:무료" : "상점:광고");
}

void Render(const LadderView& view) {
    const bool isOpen = !view.ladder.IsFinished(*Game::player);
    // Making the button interactable here undoes the block that `Claim` sets after a success.
    const Node button = view.Button().SetShown(isOpen).SetInteractable(true);
    if (isOpen) {
        button.Child("Step").SetText(view.StepText());
        button.Child("Price").SetText(PriceOfStep(view));
        button.Child("redpoint").SetShown(view.Step() == 0);
    }
}

// The finished test comes first, so that a ladder without a next step is never claimed or sold. At
// step 1 the ad panel opens with 2, the same number that the button's text uses.
void Press(const LadderView& view) {
    SoundManager::Click();
    if (view.ladder.IsFinished(*Game::player)) {
        Notices::Problem("품절");
    } else if (view.Step() == 0) {
        Claim(view.ladder);
    } else if (view.Step() < BonusLadder::FirstStoreStep) {
        view.openAdPanel(view.Step() + 1);
    } else {
        SpecialShopPurchase::ChooseLadderStep(view.ladder, view.StepText(), view.picture);
    }
}

const Handlers LadderHandlers{{"IAPCaster.FirstGoldBonus", [] { Press(Gold); }},
                              {"IAPCaster.FirstCrystalBonus", [] { Press(Crystal); }}};

}  // namespace

void RenderButtons() {
    Render(Gold);
    Render(Crystal);
}

void Claim(const BonusLadder& ladder) {
    // Compared by address, so callers must pass `GoldLadder` itself and not a copy. Whatever else
    // is passed counts as the crystal ladder.
    const LadderView& view = &ladder == &GoldLadder ? Gold : Crystal;
    // The gold is fixed before the call, because the reload may move the step on before the notice
    // is shown. It is 500 for the free gold step, and 0 for ad steps and for the crystal ladder.
    // Capturing `view` by reference is sound, since both views exist for the whole run.
    const auto onClaimed = [&view, gold = view.Step() == 0 ? view.freeGold : 0] {
        // Until the reload has brought the next step, a press would claim that one for nothing.
        view.Button().SetInteractable(false);
        SoundManager::Ok();
        GetServerData::GetAllData();
        Calculator::NotifyGetGold(gold);
    };
    Calculator::ExecuteCloudScript(std::string(ladder.function),
                                   {.loadingPanel = true, .onTrue = onClaimed, .onFalse = [&view] {
                                        Calculator::RenderErrorCode(view.errorCode);
                                    }});
}

}  // namespace quorvane::BonusLadders
