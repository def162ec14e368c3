#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace quorvane {

/// Lines for whoever runs or develops the program, on standard error. Safe to use from any thread.
namespace Log {

enum class Level { Developer, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Each text value of a warning or an error is cut to this many bytes, so that nobody's text can fill the log.
inline constexpr std::size_t MaxValueBytes = 400;

void Write(Level level, std::string_view line);

/// Sends every line to `sink` in place of standard error, and returns the sink that it replaces.
Sink SetSink(Sink sink);

/// Also writes every line to `file`. At `maxBytes` it is renamed with the number 1 before its extension (the older
/// ones moving up to `keptFiles`, the last of which is dropped), and a new one is begun. An empty path stops it.
void AlsoToFile(const std::filesystem::path& file, std::size_t maxBytes, std::size_t keptFiles);

/// Developer lines are dropped unless this is switched on.
void EnableDeveloper(bool enabled);
bool IsDeveloperEnabled();

/// `text` fit for one line: control characters, line separators and broken UTF-8 escaped, and cut to about
/// `maxBytes` with a note of how much is missing.
std::string Escaped(std::string_view text, std::size_t maxBytes = MaxValueBytes);

class Source;

/// What the sources of one program part have written of late. Safe to use from any thread.
class Repeats {
public:
    Repeats();
    ~Repeats();
    Repeats(const Repeats&) = delete;
    Repeats& operator=(const Repeats&) = delete;

private:
    friend std::optional<std::string> Admit(std::string_view pattern);
    struct Window;
    struct Windows;

    std::unique_ptr<Windows> windows_;
};

/// While it lives, the warnings and errors of this thread come from `name`, such as a session or an address of a
/// client: each line names it, and of the same warning or error (by its pattern) only `perMinute` lines are written
/// a minute; the next one written tells how many were left out. Sources nest, each with a budget of its own, and the
/// innermost one's `repeats` keeps the count of all.
class Source {
public:
    Source(std::string_view name, int perMinute, Repeats& repeats);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

private:
    friend std::optional<std::string> Admit(std::string_view pattern);

    std::string name_;
    int perMinute_;
    Repeats* repeats_;
    const Source* outer_;
};

/// The thread's innermost source, or null, for work that another thread runs on this one's behalf.
const Source* CurrentSource();

/// While it lives, this thread's lines come from `source` (and those around it), which must outlive it.
class BorrowedSource {
public:
    explicit BorrowedSource(const Source* source);
    ~BorrowedSource();
    BorrowedSource(const BorrowedSource&) = delete;
    BorrowedSource& operator=(const BorrowedSource&) = delete;

private:
    const Source* own_;
};

/// Whether a warning or error of this pattern may be written now under the thread's sources: null when it is left
/// out, else the prefix of its line.
std::optional<std::string> Admit(std::string_view pattern);

namespace Detail {

template <class Value>
decltype(auto) Safe(Value&& value) {
    if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
        return Escaped(std::string_view(value));
    } else {
        return std::forward<Value>(value);
    }
}

/// Formats the values with their text escaped and cut.
template <class... Values>
void WriteSafely(Level level, fmt::format_string<Values...> pattern, Values&&... values) {
    const fmt::string_view text = pattern;
    const std::optional<std::string> prefix = Admit(std::string_view(text.data(), text.size()));
    if (prefix) {
        Write(level, *prefix + fmt::format(fmt::runtime(text), Safe(std::forward<Values>(values))...));
    }
}

}  // namespace Detail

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

/// Warnings and errors may carry what a client sent, so their text values are escaped and cut.
template <class... Values>
void Warning(fmt::format_string<Values...> pattern, Values&&... values) {
    Detail::WriteSafely(Level::Warning, pattern, std::forward<Values>(values)...);
}

template <class... Values>
void Error(fmt::format_string<Values...> pattern, Values&&... values) {
    Detail::WriteSafely(Level::Error, pattern, std::forward<Values>(values)...);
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
