/*
 * Holds at most one report form at a time and posts it to an address joined from tunable values.
 * Post fills the form and starts a short timer if none was waiting; a Post before that timer ends
 * replaces the form, so only the newest goes out. Flush empties the slot before sending, so a
 * timer that finds it empty does nothing.
 */
#include "backend/logs/web_logging.hpp"

#include <optional>

#include <fmt/format.h>

#include "data/game.hpp"
#include "engine/routines/routine.hpp"
#include "platform/http.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::WebLogging {
namespace {

constexpr float PollSeconds = 0.2F;
constexpr int AddressParts = 16;

std::optional<Http::Form> waiting;
const ResetAtShutdown Reset{waiting};

std::string OrNull(std::string_view text) {
    return text.empty() ? "null" : std::string{text};
}

// Counts whole days, rounded down: 36 hours after the first play gives "1". A time that cannot be
// parsed gives "null".
std::string DaysSince(std::string_view firstPlay) {
    const std::optional<UtcTime> start = ParseIsoTime(firstPlay);
    return start ? std::to_string(std::chrono::floor<std::chrono::days>(Clock::UtcNow() - *start).count()) : "null";
}

std::string WebUrl() {
    std::string address;
    // The pieces webLog1 to webLog16 are joined in number order. If the result is empty, Flush
    // drops the form unsent.
    for (int part = 1; part <= AddressParts; ++part) {
        address += Calculator::GetVariousData(fmt::format("webLog{}", part));
    }
    return address;
}

Routine FlushSoon() {
    co_await WaitRealSeconds{PollSeconds};
    Flush();
}

}  // namespace

void Post(std::string_view title, std::string_view details) {
    // This test must stay ahead of the assignment below, which would otherwise hide that no timer
    // runs yet.
    if (!waiting) {
        StartRoutine(FlushSoon());
    }
    const PlayerData& player = *Game::player;
    waiting = Http::Form{
        {"nickname", OrNull(player.backendID)},
        {"name", OrNull(player.name)},
        {"chat", OrNull(title)},
        {"content", OrNull(details)},
        {"time", FormatTime(Clock::LocalNow(), "%Y-%m-%d %H:%M:%S %p")},
        {"crystal", std::to_string(player.crystal)},
        {"accumulatedPayment", std::to_string(player.accumulatedPayment)},
        {"createdDate", OrNull(player.firstPlay)},
        {"howManyPlayDay", DaysSince(player.firstPlay)},
        {"level", "-"},
    };
}

void Flush() {
    if (std::optional<Http::Form> form = std::exchange(waiting, std::nullopt)) {
        if (const std::string address = WebUrl(); !address.empty()) {
            Http::PostForm(address, std::move(*form));
        }
    }
}

}  // namespace quorvane::WebLogging
