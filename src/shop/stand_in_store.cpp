#include <utility>

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "data/game.hpp"
#include "data/numbers.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/registry.hpp"
#include "shop/store.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using OnEnd = std::function<void(bool)>;

class StandInStoreDialog : public Component {
public:
    void Ask(const std::string& productId, const std::string& price, OnEnd onEnd) {
        productId_ = productId;
        onEnd_ = std::move(onEnd);
        Owner().Child("Product").SetText(Localize::Get("팩:" + productId));
        Owner().Child("Price/Value").SetText(price);
        Owner().Show();
    }

    void Confirm() {
        const OnEnd onEnd = Close();
        const auto fail = [onEnd] { onEnd(false); };
        Calculator::ExecuteCloudScript("RecordStandInPurchase", {.parameter = productId_,
                                                                 .retry = true,
                                                                 .onTrue = [onEnd] { StartRoutine(Complete(onEnd)); },
                                                                 .onFalse = fail,
                                                                 .onFailure = fail});
    }

    void Cancel() { Close()(false); }

    // Late, so that the back key does not go on to close a window behind this one.
    void LateUpdate() override {
        if (Input::BackPressed()) {
            Cancel();
        }
    }

private:
    /// Waits until the gateway is done with the receipt, or that would take down the next call's loading panel.
    static Routine Complete(OnEnd onEnd) {
        co_await WaitEndOfFrame{};
        onEnd(true);
    }

    OnEnd Close() {
        SoundManager::Click();
        Owner().Hide();
        return std::exchange(onEnd_, {});
    }

    std::string productId_;
    OnEnd onEnd_;
};

/// A real store writes a price in the currency of the player's storefront, at its own price tier. This one writes the
/// tier of the player's language, from the language table, for the price in won that the tunable values list.
std::string LocalPrice(int won) {
    const std::string key = fmt::format("가격:{}", won);
    return Game::localizeDB.FindRow(key) ? Localize::Get(key) : fmt::format("₩{}", Calculator::PointWrite(won));
}

/// Its catalogue is the tunable values "<product>Price".
class StandInStore : public Store {
public:
    void Initialize(std::span<const std::string> productIds, OnEnd onEnd) override {
        for (const std::string& productId : productIds) {
            if (const std::string key = productId + "Price"; Game::variousDataDB.Has(key)) {
                prices_[productId] = LocalPrice(Calculator::GetIntVariousData(key));
            }
        }
        onEnd(!prices_.empty());
    }

    [[nodiscard]] std::optional<std::string> PriceOf(std::string_view productId) const override {
        const auto found = prices_.find(productId);
        return found != prices_.end() ? std::optional{found->second} : std::nullopt;
    }

    void Purchase(const std::string& productId, OnEnd onEnd) override {
        Named("StandInStore").Get<StandInStoreDialog>().Ask(productId, prices_.at(productId), std::move(onEnd));
    }

private:
    StringMap<std::string> prices_;
};

const ComponentType<StandInStoreDialog> DialogType{"StandInStoreDialog"};
const Handlers StoreHandlers{{"StandInStore.Confirm", &StandInStoreDialog::Confirm},
                             {"StandInStore.Cancel", &StandInStoreDialog::Cancel}};

}  // namespace

std::unique_ptr<Store> MakeStandInStore() {
    return std::make_unique<StandInStore>();
}

}  // namespace quorvane
