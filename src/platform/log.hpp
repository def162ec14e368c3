#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace quorvane {

/// Lines for whoever runs or develops the program, on standard error. Safe to use from any thread.
namespace Log {

enum class Level { Developer, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

/// Sends every line to `sink` in place of standard error, and returns the sink that it replaces.
Sink SetSink(Sink sink);

/// Developer lines are dropped unless this is switched on.
void EnableDeveloper(bool enabled);
bool IsDeveloperEnabled();

template <class... Values>
void Developer(fmt::format_string<Values...> pattern, Values&&... values) {
    if (IsDeveloperEnabled()) {
        Write(Level::Developer, fmt::format(pattern, std::forward<Values>(values)...));
    }
}

template <class... Values>
void Info(fmt::format_string<Values...> pattern, Values&&... values) {
    Write(Level::Info, fmt::format(pattern, std::forward<Values>(values)...));
}

template <class... Values>
void Warning(fmt::format_string<Values...> pattern, Values&&... values) {
    Write(Level::Warning, fmt::format(pattern, std::forward<Values>(values)...));
}

template <class... Values>
void Error(fmt::format_string<Values...> pattern, Values&&... values) {
    Write(Level::Error, fmt::format(pattern, std::forward<Values>(values)...));
}

/// Logs an exception as the failure of `what`.
void Failure(std::string_view what, const std::exception& error);

}  // namespace Log

/// Runs `action` and logs what it throws, so that the program goes on. Returns whether it ran to its end.
template <class Action>
bool Guarded(std::string_view what, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& error) {
        Log::Failure(what, error);
        return false;
    }
}

}  // namespace quorvane
