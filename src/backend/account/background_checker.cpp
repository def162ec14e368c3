/*
 * Measures how long the window stays paused and relaunches the game when a stay exceeds a random
 * threshold. `Start` hooks `OnPause` into the frame loop; stays over seven seconds raise a counter
 * that lowers later thresholds.
 */
#include "backend/account/background_checker.hpp"

#include <optional>

#include "data/chance.hpp"
#include "engine/frame_loop.hpp"
#include "engine/scene/scene.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::BackgroundChecker {
namespace {

/// Each stay longer than this lowers the threshold for the next.
constexpr Seconds CountedStay{7};

bool exception = false;
/// Absent unless a stay that counts is under way.
std::optional<Seconds> pausedTime;
int checkingCount = 0;
const ResetAtShutdown Reset{exception, pausedTime, checkingCount};

Seconds DrawThreshold() {
    // With no counted stay the bounds are 50 and 90 seconds; after five they are 35 and 85.
    return Seconds{Calculator::GetRandom(50 - 3 * checkingCount, 90 - checkingCount)};
}

void OnPause(bool paused) {
    // Pausing stores the time and resuming takes it out, so one stay is never measured twice.
    const std::optional<Seconds> since =
        std::exchange(pausedTime, paused && !exception ? std::optional{Clock::Monotonic()} : std::nullopt);
    if (paused || !since || exception || Scene::Name() == "Login") {
        return;
    }
    const Seconds elapsed = Clock::Monotonic() - *since;
    if (elapsed > DrawThreshold()) {
        Device::Relaunch();
    }
    if (elapsed > CountedStay) {
        ++checkingCount;
    }
}

}  // namespace

void Start() {
    FrameLoop::OnPause(OnPause);
}

void SetException(bool value) {
    exception = value;
}

bool Exception() {
    return exception;
}

}  // namespace quorvane::BackgroundChecker
