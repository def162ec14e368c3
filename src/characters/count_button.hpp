/*
 * Runs an action once on a press and repeats it while the button is held. MouseDown restarts the
 * hold, Update gathers frame time until the current interval has passed, and each repeat raises
 * the count that picks the next interval. Letting go and hiding the button both end the hold.
 */
#pragma once

#include <array>
#include <utility>

#include "engine/routines/game_time.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// Steps once when pressed, and then faster and faster while it is held.
template <void (*Step)()>
class CountButton : public Component {
public:
    void MouseDown() {
        isPush_ = true;
        pushDuration_ = 0;
        pushCount_ = 0;
        Step();
    }
    void MouseUp() { isPush_ = false; }
    void OnHide() override { MouseUp(); }

    void Update() override {
        if (!isPush_) {
            return;
        }
        pushDuration_ += GameTime::Delta();
        if (pushDuration_ > Interval()) {
            // Starting from zero drops any surplus time, so a long frame gives one step, not a
            // burst of them.
            pushDuration_ = 0;
            ++pushCount_;
            Step();
        }
    }

private:
    [[nodiscard]] float Interval() const {
        // The first press is not counted. Repeats 1 to 4 wait 0.5 seconds each, 5 to 10 wait 0.2,
        // 11 to 51 wait 0.05, and later ones 0.01. The pairs must stay in rising order, because
        // the first match wins.
        constexpr std::array SecondsBeforeStep{std::pair{4, 0.5F}, std::pair{10, 0.2F}, std::pair{51, 0.05F}};
        constexpr float FastestSeconds = 0.01F;
        for (const auto& [steps, seconds] : SecondsBeforeStep) {
            if (pushCount_ < steps) {
                return seconds;
            }
        }
        return FastestSeconds;
    }

    bool isPush_ = false;
    float pushDuration_ = 0;
    int pushCount_ = 0;
};

}  // namespace quorvane
