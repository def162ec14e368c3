#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace quorvane {

// A moment in UTC.
using DateTime = std::chrono::system_clock::time_point;

// The stored form, "2024-03-01T09:30:00Z". The parser also takes a blank for the "T" and fractions of a second; it
// throws `DataError`.
std::string FormatDateTime(DateTime time);
DateTime ParseDateTime(std::string_view text);

// "yyyy-MM-dd HH:mm" in the device's time zone.
std::string FormatLocalMinute(DateTime time);

namespace Calculator {

std::string NowTime();
// Seconds as "1:05".
std::string ConvertIntToTime(int time);
// The time left, such as "3hour".
std::string ExpireDateTimeString(DateTime expireTime);
// How long ago, in the game language.
std::string CompareDateTimeAndNowToString(DateTime time);
std::string GetDaysText(int day);

} // namespace Calculator
} // namespace quorvane
