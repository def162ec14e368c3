#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane {

struct BonusLadder;

/// The offers that cost gold or crystals, and the confirmation panel that they share with the bonus ladders.
namespace SpecialShopPurchase {

/// The families of offers. A row names its offer within one of them.
enum class Counter : std::uint8_t { DailyPurchase, WeeklyPurchase, MonthlyPurchase, Crystal, WeekCrystal, GoldPack };

/// Opens the confirmation, unless the offer is sold out or too dear. A name that is not the counter's does nothing.
void Choose(Counter counter, std::string_view name);
/// Opens it for the ladder's next step, which the store sells.
void ChooseLadderStep(const BonusLadder& ladder, std::string_view stepText, std::string_view picture);

}  // namespace SpecialShopPurchase
}  // namespace quorvane
