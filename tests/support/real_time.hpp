#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace quorvane {

/// Waits in real time, for another thread or program. False if the condition has not come to hold in time.
inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds pause = std::chrono::milliseconds{10}) {
    constexpr std::chrono::seconds Longest{90};
    const auto deadline = std::chrono::steady_clock::now() + Longest;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(pause);
    }
    return true;
}

}  // namespace quorvane
