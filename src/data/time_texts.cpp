/*
 * Turns times and durations into short display texts. Time left and age are measured against the
 * UTC clock at the moment of the call, expressed in one unit and rounded down; only full dates are
 * moved to local time.
 */
#include "data/time_texts.hpp"

#include <fmt/format.h>

#include "data/localize.hpp"

namespace quorvane {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::hours;
using std::chrono::minutes;

std::string Counted(std::int64_t count, std::string_view unitKey) {
    return fmt::format("{}{}", count, Localize::Get(unitKey));
}

// The pattern is known only at run time, so fmt::runtime is needed to pass fmt's compile-time
// check; a malformed pattern throws when it is formatted.
std::string Filled(std::int64_t count, std::string_view patternKey) {
    return fmt::format(fmt::runtime(Localize::Get(patternKey)), count);
}

}  // namespace

std::string FormatLocalMinute(UtcTime time) {
    return FormatTime(Clock::ToLocal(time), "%Y-%m-%d %H:%M");
}

std::string Calculator::NowTime() {
    return FormatLocalMinute(Clock::UtcNow());
}

// Minutes are not carried into hours: 3700 gives "61:40".
std::string Calculator::ConvertIntToTime(int time) {
    return fmt::format("{}:{:02}", time / 60, time % 60);
}

std::string Calculator::ExpireDateTimeString(UtcTime expireTime) {
    const auto left = expireTime - Clock::UtcNow();
    // A time that has already passed gives a negative difference and ends here too.
    if (left < minutes{1}) {
        return Localize::Get("expire soon");
    }
    // The units are the same in every language.
    if (left < hours{1}) {
        return fmt::format("{}min", floor<minutes>(left).count());
    }
    if (left < days{1}) {
        return fmt::format("{}hour", floor<hours>(left).count());
    }
    return fmt::format("{}day", floor<days>(left).count());
}

std::string Calculator::CompareDateTimeAndNowToString(UtcTime time) {
    const auto age = Clock::UtcNow() - time;
    // A time in the future has a negative age and so counts as recent.
    if (age < minutes{5}) {
        return Localize::Get("방금전");
    }
    if (age < hours{1}) {
        return Counted(floor<minutes>(age).count(), "분전");
    }
    if (age < days{1}) {
        // A single hour has a text of its own, so the counted form starts at 2: 119 minutes is
        // still one hour, 120 gives 2.
        return age < hours{2} ? Localize::Get("1시간전") : Counted(floor<hours>(age).count(), "시간전");
    }
    if (age < days{10}) {
        return age < days{2} ? Localize::Get("1일전") : Counted(floor<days>(age).count(), "일전");
    }
    return Localize::Get("오래전");
}

std::string Calculator::GetDaysText(int day) {
    return Filled(day, "날짜:몇번째");
}

}  // namespace quorvane
