/*
 * Truncates UTC time to whole seconds and finds the midnight that opens the day, week or month
 * around an instant.
 */
#include "server/calendar.hpp"

#include "platform/clock.hpp"

namespace quorvane::server {

Instant Now() {
    return std::chrono::floor<std::chrono::seconds>(Clock::UtcNow());
}

Instant StartOf(Period period, Instant time) {
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(time);
    if (period == Period::Weekly) {
        // Weekday subtraction wraps modulo 7, so a Sunday goes back six days and a Monday none.
        return day - (std::chrono::weekday(day) - std::chrono::Monday);
    }
    if (period == Period::Monthly) {
        const std::chrono::year_month_day date(day);
        return std::chrono::sys_days(date.year() / date.month() / 1);
    }
    return day;
}

}  // namespace quorvane::server
