#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.hpp"

namespace quorvane {

/// Collects the log while it lives, and fails the test for every logged error that nobody took.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    /// Takes every line that contains `text` as expected, and returns whether there was one.
    bool Take(std::string_view text);

    /// Every line not taken so far.
    [[nodiscard]] std::vector<std::string> Lines() const;
    /// The errors not taken so far.
    [[nodiscard]] std::vector<std::string> Errors() const;

private:
    struct Line {
        Log::Level level;
        std::string text;
    };

    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace quorvane
