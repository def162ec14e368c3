/*
 * Carries log lines to standard error and an optional file, or to a replacement sink, and limits
 * how often warnings and errors repeat. `Warning` and `Error` first ask `Admit`, which walks the
 * thread's chain of sources, then escape their values and call `Write`; `Developer` and `Info`
 * skip both steps. `sinkMutex` guards the outputs, and each `Repeats` has a mutex for its counts.
 * Sources form a stack per thread, so they must end in the reverse order of their making.
 */
#include "platform/log.hpp"

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/clock.hpp"

namespace quorvane::Log {
namespace {

constexpr Seconds RepeatSpan{60};
/// Past this many remembered patterns, those of windows that have ended are forgotten.
constexpr std::size_t MostRepeatWindows = 4096;
/// Those are looked for at most this often, so that a flood of sources cannot make every line slow.
constexpr Seconds SweepStep{1};

std::atomic<bool> developerEnabled;
std::mutex sinkMutex;
Sink replacement;
std::shared_ptr<spdlog::sinks::sink> fileSink;
thread_local const Source* innermost = nullptr;

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger made{"quorvane", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
        made.set_level(spdlog::level::debug);
        made.set_pattern("%Y-%m-%d %T %^%l%$: %v");
        made.flush_on(spdlog::level::debug);
        return made;
    }();
    return console;
}

void WriteToConsole(Level level, std::string_view line) {
    // Must follow the order of `Level`, whose value is the index.
    static constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                       spdlog::level::err};
    Console().log(Levels.at(static_cast<std::size_t>(level)), line);
}

/// Whether a sequence of three or four bytes is one that UTF-8 forbids: an overlong form, which a lenient reader could
/// take for a control, a surrogate, or a code point past U+10FFFF.
bool IsForbidden(unsigned char lead, unsigned char second) {
    return (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
           (lead == 0xF4 && second > 0x8F);
}

/// The length of the UTF-8 sequence that begins `text`, or 0 when it is broken.
std::size_t SequenceLength(std::string_view text) {
    // Needs a text that is not empty. Leads from 0x80 to 0xC1 are continuation bytes or overlong
    // forms, and those from 0xF5 on lie past U+10FFFF. A sequence cut off by the end is broken
    // too: E2 80 alone asks for 3 bytes and gives 0.
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || length > text.size()) {
        return 0;
    }
    for (std::size_t index = 1; index < length; ++index) {
        if ((static_cast<unsigned char>(text[index]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length > 2 && IsForbidden(lead, static_cast<unsigned char>(text[1])) ? 0 : length;
}

/// Whether a valid sequence is one that could break or disguise a line: C1 controls, U+2028 and U+2029.
bool BreaksLines(std::string_view sequence) {
    return (sequence.size() == 2 && sequence[0] == '\xC2' && static_cast<unsigned char>(sequence[1]) < 0xA0) ||
           sequence == "\u2028" || sequence == "\u2029";
}

// Works byte by byte, so U+2028 becomes \xe2\x80\xa8. Doubling the backslash keeps text that
// already looks like an escape apart from a real one.
void AppendEscape(std::string& out, std::string_view bytes) {
    for (const char byte : bytes) {
        switch (byte) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        }
    }
}

}  // namespace

// The lock is held while the sink runs, so a sink must not log or call `SetSink` itself. A
// replacement gets the line alone: the file misses it too.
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

void AlsoToFile(const std::filesystem::path& file, std::size_t maxBytes, std::size_t keptFiles) {
    std::shared_ptr<spdlog::sinks::sink> sink;
    if (!file.empty()) {
        // Opened before the old file is let go: if this throws, logging goes on as it was.
        sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), maxBytes, keptFiles);
        sink->set_pattern("%Y-%m-%d %T %l: %v");
    }
    const std::scoped_lock lock{sinkMutex};
    std::vector<spdlog::sink_ptr>& sinks = Console().sinks();
    std::erase(sinks, fileSink);
    fileSink = std::move(sink);
    if (fileSink) {
        sinks.push_back(fileSink);
    }
}

void EnableDeveloper(bool enabled) {
    developerEnabled = enabled;
}

bool IsDeveloperEnabled() {
    return developerEnabled;
}

std::string Escaped(std::string_view text, std::size_t maxBytes) {
    std::string out;
    std::size_t at = 0;
    // The limit is checked before each step, so the last sequence or escape may run past it. 1000
    // letters "a" with a limit of 400 give 400 of them and "… (600 bytes more)".
    while (at < text.size() && out.size() < maxBytes) {
        const std::size_t length = SequenceLength(text.substr(at));
        // A broken byte is taken alone and escaped, and reading resumes at the next one.
        const std::string_view sequence = text.substr(at, std::max<std::size_t>(length, 1));
        const bool plain = length > 1
                               ? !BreaksLines(sequence)
                               : length == 1 && sequence[0] >= ' ' && sequence[0] != '\x7F' && sequence[0] != '\\';
        if (plain) {
            out += sequence;
        } else {
            AppendEscape(out, sequence);
        }
        at += sequence.size();
    }
    if (at < text.size()) {
        out += fmt::format("… ({} bytes more)", text.size() - at);
    }
    return out;
}

struct Repeats::Window {
    Seconds end{};
    int written = 0;
    int leftOut = 0;
};

struct Repeats::Windows {
    std::mutex mutex;
    std::map<std::string, Window, std::less<>> byKey;
    Seconds nextSweep{};
};

Repeats::Repeats() : windows_(std::make_unique<Windows>()) {}

Repeats::~Repeats() = default;

// The escaped name holds no raw line break, so the one that `Admit` puts into its keys always
// separates name and pattern.
Source::Source(std::string_view name, int perMinute, Repeats& repeats)
    : name_(Escaped(name, MaxValueBytes / 4)), perMinute_(perMinute), repeats_(&repeats), outer_(innermost) {
    innermost = this;
}

Source::~Source() {
    innermost = outer_;
}

const Source* CurrentSource() {
    return innermost;
}

BorrowedSource::BorrowedSource(const Source* source) : own_(std::exchange(innermost, source)) {}

BorrowedSource::~BorrowedSource() {
    innermost = own_;
}

std::optional<std::string> Admit(std::string_view pattern) {
    if (innermost == nullptr) {
        return std::string();
    }
    const Seconds now = Clock::Monotonic();
    Repeats::Windows& all = *innermost->repeats_->windows_;
    const std::scoped_lock lock{all.mutex};
    // Runs before pointers into the map are gathered below, since it erases entries. Windows that
    // have not ended stay, so the map may grow past the limit.
    if (all.byKey.size() > MostRepeatWindows && now >= all.nextSweep) {
        std::erase_if(all.byKey, [now](const auto& entry) { return entry.second.end <= now; });
        all.nextSweep = now + SweepStep;
    }
    std::vector<Repeats::Window*> windows;
    bool admitted = true;
    // The windows are gathered even after one is found full, and none is charged unless all have
    // room. Entries of a `std::map` stay in place as others are added, so the pointers hold.
    for (const Source* source = innermost; source != nullptr; source = source->outer_) {
        Repeats::Window& window = all.byKey[fmt::format("{}\n{}", source->name_, pattern)];
        if (window.end <= now) {
            // The count of lines left out is carried over. With 2 lines a minute, four equal
            // warnings at second 0 write two; the next, at second 60, says "(2 like this left
            // out)".
            window = {.end = now + RepeatSpan, .written = 0, .leftOut = window.leftOut};
        }
        admitted = admitted && window.written < source->perMinute_;
        windows.push_back(&window);
    }
    Repeats::Window& own = *windows.front();
    if (!admitted) {
        ++own.leftOut;
        return std::nullopt;
    }
    for (Repeats::Window* window : windows) {
        ++window->written;
    }
    std::string prefix = fmt::format("[{}] ", innermost->name_);
    if (own.leftOut > 0) {
        prefix += fmt::format("({} like this left out) ", std::exchange(own.leftOut, 0));
    }
    return prefix;
}

void Failure(std::string_view what, const std::exception& error) {
    // The pattern is the same for each failure, so under one source they share one budget,
    // whatever `what` says.
    Error("{}: {}", what, error.what());
}

}  // namespace quorvane::Log
