#include "platform/log.hpp"

#include <array>
#include <atomic>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace quorvane::Log {
namespace {

std::atomic<bool> developerEnabled;
std::mutex sinkMutex;
Sink replacement;

void WriteToConsole(Level level, std::string_view line) {
    static constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                       spdlog::level::err};
    static spdlog::logger console = [] {
        spdlog::logger made{"quorvane", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
        made.set_level(spdlog::level::debug);
        made.set_pattern("%Y-%m-%d %T %^%l%$: %v");
        return made;
    }();
    console.log(Levels.at(static_cast<std::size_t>(level)), line);
}

}  // namespace

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock{sinkMutex};
    if (replacement) {
        replacement(level, line);
    } else {
        WriteToConsole(level, line);
    }
}

Sink SetSink(Sink sink) {
    const std::scoped_lock lock{sinkMutex};
    return std::exchange(replacement, std::move(sink));
}

void EnableDeveloper(bool enabled) {
    developerEnabled = enabled;
}

bool IsDeveloperEnabled() {
    return developerEnabled;
}

void Failure(std::string_view what, const std::exception& error) {
    Error("{}: {}", what, error.what());
}

}  // namespace quorvane::Log
