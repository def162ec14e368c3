#pragma once

#include <cstdlib>

#include <fmt/format.h>

namespace quorvane::bench {

/// Set in the environment, QUORVANE_BENCH_SMOKE=1 makes each bench program a short run that only shows that it runs to
/// its end: `make test` runs them so. Such a run prints its figures but judges no limit, since they mean little when
/// short and sanitized.
inline bool SmokeRun() {
    static const bool smoke = [] {
        const char* const value = std::getenv("QUORVANE_BENCH_SMOKE");
        return value != nullptr && *value != '\0' && *value != '0';
    }();
    return smoke;
}

/// What a bench program returns: the scorecard's verdict, or in a smoke run success for having got to the end.
inline int ExitCodeOf(int measured) {
    if (SmokeRun()) {
        fmt::print("smoke run: ran to its end; no limit is judged\n");
        return 0;
    }
    return measured;
}

}  // namespace quorvane::bench
