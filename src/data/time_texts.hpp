#pragma once

#include <string>

#include "platform/clock.hpp"

namespace quorvane {

/// "yyyy-MM-dd HH:mm" in the device's time zone.
std::string FormatLocalMinute(UtcTime time);

namespace Calculator {

std::string NowTime();
/// Seconds as "1:05".
std::string ConvertIntToTime(int time);
/// The time left, such as "3hour".
std::string ExpireDateTimeString(UtcTime expireTime);
/// How long ago, in the game language.
std::string CompareDateTimeAndNowToString(UtcTime time);
/// The n-th day of a run of days, such as "Day 3", in the game language; not a count of days.
std::string GetDaysText(int day);

}  // namespace Calculator
}  // namespace quorvane
