#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

/// Times count milliseconds, so that the years 1 and 9999 fit.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
using Seconds = std::chrono::duration<double>;

/// The only source of time. Safe to read from any thread.
namespace Clock {

UtcTime UtcNow();
LocalTime LocalNow();
LocalTime ToLocal(UtcTime time);

/// Time since an arbitrary start. It never jumps when the date is changed.
Seconds Monotonic();

/// Whether a `VirtualClock` has taken over.
bool IsVirtual();

}  // namespace Clock

/// While one lives, `Clock` stands still except when it is moved from here.
class VirtualClock {
public:
    explicit VirtualClock(UtcTime start, std::chrono::minutes localOffset = {});
    ~VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    /// Lets time pass on all three clocks.
    void Advance(Seconds time);

    /// Changes the date as a user would, leaving the monotonic clock alone.
    void SetUtc(UtcTime time);
};

/// Writes a time to the second by a strftime pattern such as "%Y-%m-%d %H:%M", whatever the locale.
std::string FormatTime(UtcTime time, const char* pattern);
std::string FormatTime(LocalTime time, const char* pattern);

/// "2026-01-31T23:59:59.000Z".
std::string FormatIsoTime(UtcTime time);

/// Reads an ISO 8601 date and time. The fraction and the zone may be left out, and a blank may stand for the "T".
std::optional<UtcTime> ParseIsoTime(std::string_view text);

}  // namespace quorvane
