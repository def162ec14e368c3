#pragma once

#include <algorithm>
#include <vector>

#include "support/game/journey.hpp"
#include "ui/panels.hpp"

namespace quorvane {

/// The frame that holds every window: opening and closing, notices, dialogs, sound and the small shared parts, on an
/// account that has come some way.
class Shell : public Journey {
protected:
    void SetUp() override { StartAs(saves::Level12); }

    void Open(const std::vector<Node>& windows) {
        std::ranges::for_each(windows, Calculator::OnPanel);
        Advance(Settled);
    }

    void PressBack() {
        Back();
        Advance(Settled);
    }

    /// Long enough for a window to open or close.
    static constexpr float Settled = 0.5F;
};

}  // namespace quorvane
