#pragma once

#include <string>
#include <string_view>

#include "support/game/journey.hpp"

namespace quorvane {

/// A journey that knows its way round the special shop and the two stand-ins.
class ShopJourney : public Journey {
protected:
    /// Opens the special shop from the home screen, unless it is open, and presses a tab.
    void OpenTab(const std::string& tabButton);
    /// The card of the open tab's row that has this key in the table.
    static Node Card(std::string_view key);
    void Press(std::string_view key);
    static bool IsSoldOut(std::string_view key);

    /// Sits through the stand-in ad and waits for what follows.
    void WatchAd();
    /// Waits until a reward is in, the loading panel gone and the records reloaded.
    void AwaitReward();
};

}  // namespace quorvane
