#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/log.hpp"

namespace quorvane {

/// Runs the steps in order, passing over the empty ones. One that throws is logged and does not hold up the rest, so
/// that a fault in one window never leaves the game behind a cover.
inline void RunSteps(std::string_view what, std::initializer_list<std::function<void()>> steps) {
    for (const auto& step : steps) {
        if (step) {
            Guarded(what, step);
        }
    }
}

}  // namespace quorvane
