#pragma once

#include <string_view>

#include <fmt/format.h>

namespace quorvane::bench {

/// Prints each measured figure beside the limit that it must keep, and says a miss as such.
class Scorecard {
public:
    /// The figure must not exceed the limit.
    bool AtMost(std::string_view what, double figure, double limit, std::string_view unit) {
        return Print(what, figure, unit, "at most", limit, figure <= limit);
    }
    /// The figure must reach the limit.
    bool AtLeast(std::string_view what, double figure, double limit, std::string_view unit) {
        return Print(what, figure, unit, "at least", limit, figure >= limit);
    }
    /// A figure without a limit of its own, to explain the others.
    static void Note(std::string_view what, double figure, std::string_view unit) {
        fmt::print("  {:<56}{:>9.2f} {}\n", what, figure, unit);
    }

    /// What the program returns: 0 when every limit was kept.
    [[nodiscard]] int ExitCode() const { return misses_ == 0 ? 0 : 1; }

private:
    bool Print(std::string_view what, double figure, std::string_view unit, std::string_view bound, double limit,
               bool met) {
        fmt::print("{:<58}{:>9.2f} {:<6} {} {:g} {:<6} {}\n", what, figure, unit, bound, limit, unit,
                   met ? "met" : "MISSED");
        misses_ += met ? 0 : 1;
        return met;
    }

    int misses_ = 0;
};

}  // namespace quorvane::bench
