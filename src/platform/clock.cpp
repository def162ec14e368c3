/*
 * Answers questions about time from the system's clocks or, while `isVirtual` is set, from values
 * that a `VirtualClock` moves. Virtual UTC is the start plus the elapsed time, while the monotonic
 * clock is the elapsed time alone, so the date can change without it. The text functions use the
 * classic locale, which keeps the user's settings out of them.
 */
#include "platform/clock.hpp"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <sstream>

#include <date/date.h>

namespace quorvane {
namespace {

using std::chrono::floor;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using std::chrono::seconds;

std::atomic<bool> isVirtual;
std::atomic<UtcTime> virtualStart;
std::atomic<nanoseconds> virtualElapsed;
std::atomic<seconds> virtualOffset;

// The offset is the one in force at `time`, not now, so summer and winter dates may differ. If the
// system cannot convert the time, the offset is zero.
seconds OffsetAt(UtcTime time) {
    if (isVirtual) {
        return virtualOffset;
    }
    const std::time_t stamp = floor<seconds>(time).time_since_epoch().count();
    std::tm fields{};
    return seconds{localtime_r(&stamp, &fields) != nullptr ? fields.tm_gmtoff : 0};
}

}  // namespace

UtcTime Clock::UtcNow() {
    if (isVirtual) {
        return virtualStart.load() + floor<milliseconds>(virtualElapsed.load());
    }
    return floor<milliseconds>(std::chrono::system_clock::now());
}

LocalTime Clock::LocalNow() {
    return ToLocal(UtcNow());
}

LocalTime Clock::ToLocal(UtcTime time) {
    return LocalTime{time.time_since_epoch() + OffsetAt(time)};
}

Seconds Clock::Monotonic() {
    return isVirtual ? virtualElapsed.load() : std::chrono::steady_clock::now().time_since_epoch();
}

bool Clock::IsVirtual() {
    return isVirtual;
}

VirtualClock::VirtualClock(UtcTime start, std::chrono::minutes localOffset) {
    virtualStart = start;
    virtualElapsed = nanoseconds::zero();
    virtualOffset = localOffset;
    // Set last, so that a reader who sees the flag finds the three values filled in.
    isVirtual = true;
}

VirtualClock::~VirtualClock() {
    isVirtual = false;
}

void VirtualClock::Advance(Seconds time) {
    // Loading and storing are two steps, so only one thread at a time may advance the clock.
    virtualElapsed = virtualElapsed.load() + std::chrono::round<nanoseconds>(time);
}

void VirtualClock::SetUtc(UtcTime time) {
    // `UtcNow` adds the elapsed time again, so it is taken off here: 90 seconds into a run, the
    // start is put 90 seconds before `time`.
    virtualStart = time - floor<milliseconds>(virtualElapsed.load());
}

std::string FormatTime(UtcTime time, const char* pattern) {
    // Seconds would print with a fraction if the milliseconds were kept.
    return date::format(std::locale::classic(), pattern, floor<seconds>(time));
}

std::string FormatTime(LocalTime time, const char* pattern) {
    // The local count is passed off as UTC, so its fields print without a second shift.
    return FormatTime(UtcTime{time.time_since_epoch()}, pattern);
}

std::string FormatIsoTime(UtcTime time) {
    return date::format(std::locale::classic(), "%FT%TZ", time);
}

namespace {

/// The date library reads a malformed seconds field as a NaN and converts that before it fails, which is undefined, so
/// the fixed part of the shape is checked first.
bool HasDateAndTimeShape(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00";
    return text.size() >= Shape.size() &&
           std::ranges::equal(Shape, text.substr(0, Shape.size()), [](char shape, char actual) {
               return shape == '0' ? actual >= '0' && actual <= '9' : shape == actual;
           });
}

}  // namespace

std::optional<UtcTime> ParseIsoTime(std::string_view text) {
    std::string normal{text};
    // Each blank is replaced, so one before the zone becomes a "T" that is refused below as an
    // unknown zone.
    std::ranges::replace(normal, ' ', 'T');
    if (!HasDateAndTimeShape(normal)) {
        return std::nullopt;
    }
    std::istringstream in{normal};
    in.imbue(std::locale::classic());

    // Whole seconds make the parser stop before a fraction, which is read separately.
    date::sys_seconds whole;
    if (!(in >> date::parse("%FT%T", whole))) {
        return std::nullopt;
    }
    double fraction = 0;
    // The bound also refuses an exponent such as ".5e3", which reads as a valid number.
    if (in.peek() == '.' && (!(in >> fraction) || fraction >= 1)) {
        return std::nullopt;
    }
    std::chrono::minutes offset{};
    // The end of the text counts as a zone too and means UTC.
    const int zone = in.get();
    if ((zone == '+' || zone == '-') && !(in >> date::parse("%R", offset))) {
        return std::nullopt;
    }
    const bool knownZone = zone == EOF || zone == 'Z' || zone == '+' || zone == '-';
    if (!knownZone || in.peek() != EOF) {
        return std::nullopt;
    }
    // An offset tells how far local time is ahead, so it is taken off: 09:00+09:00 is 00:00 UTC,
    // and 09:00-05:00 is 14:00 UTC.
    return whole + (zone == '-' ? offset : -offset) + std::chrono::round<milliseconds>(Seconds{fraction});
}

}  // namespace quorvane
