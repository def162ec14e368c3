#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvane {

/// Where products are bought for money. All of them are consumable.
class Store {
public:
    virtual ~Store() = default;

    /// Registers the products. Until `onEnd` has run with true, the store knows none.
    virtual void Initialize(std::span<const std::string> productIds, std::function<void(bool isReady)> onEnd) = 0;
    /// As the store writes it; nothing for a product that it does not sell.
    [[nodiscard]] virtual std::optional<std::string> PriceOf(std::string_view productId) const = 0;
    /// Shows the store's own dialog. A completed purchase is known to the back end, which has yet to credit it.
    virtual void Purchase(const std::string& productId, std::function<void(bool isComplete)> onEnd) = 0;
};

/// It asks for a confirmation, takes no money and has the back end record the purchase.
std::unique_ptr<Store> MakeStandInStore();

}  // namespace quorvane
