#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The game's side of the store.
namespace quorvane::IAPManager {

/// The products in the order of the tunable values. Rows and buttons name a product by its position here.
std::vector<std::string> ProductIdList();

/// Registers the products with the store and binds the fixed purchase buttons. Filling the registry does this.
void InitStoreIAP();
void SetPurchaseButtonScript();

/// Empty for a product that the store does not know.
std::string GetPrice(std::string_view productID);
/// Starts a purchase. However that ends, it clears `BackgroundChecker::Exception`.
void Purchase(const std::string& productId);
/// Asks the server to credit the purchases that are pending.
void CheckInAppPurchaseData();

}  // namespace quorvane::IAPManager
