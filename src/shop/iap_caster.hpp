#pragma once

#include <string>

/// What the special shop's purchase buttons do. `data` is an offer's code or a product's id.
namespace quorvane::IAPCaster {

// Each opens the confirmation of one of its own offers, and ignores any other code.

void OnCrystalPurchaseClick(const std::string& data);
void OnWeekCrystalPurchaseClick(const std::string& data);
void OnGoldPurchaseClick(const std::string& data);

/// Buys a store product that is not sold out.
void OnButtonClick(const std::string& data);
/// Buys one without that test.
void RunIAPs(const std::string& data);

}  // namespace quorvane::IAPCaster
