/*
 * Checks the virtual clock, the ISO time parser and the random sources with fixed times and seeds,
 * so that runs repeat. The clock is read through static functions of Clock, and an override
 * through GameRandom(), so tests that compare draws seed again first.
 */
#include <climits>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "platform/clock.hpp"
#include "platform/random.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;

TEST(Clock, VirtualTimeMovesOnlyWhenTold) {
    // 23:00 UTC is 08:00 the next day at nine hours' offset, and 90 seconds more make it 08:01:30.
    VirtualClock clock{*ParseIsoTime("2026-01-31T23:00:00Z"), 9h};
    clock.Advance(90s);
    EXPECT_EQ(FormatTime(Clock::LocalNow(), "%F %T"), "2026-02-01 08:01:30");

    clock.SetUtc(*ParseIsoTime("2020-05-05T05:05:05Z"));
    EXPECT_EQ(FormatIsoTime(Clock::UtcNow()), "2020-05-05T05:05:05.000Z");
    // Setting the time, here back by years, leaves the monotonic count alone.
    EXPECT_EQ(Clock::Monotonic(), 90s);
}

TEST(Clock, ReadsIsoTimes) {
    // No zone means UTC, digits past the milliseconds are dropped, and an offset is subtracted,
    // which can change the day.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-04T05:06:07", "2026-03-04T05:06:07.000Z"},
        {"2026-03-04 05:06:07.1234567Z", "2026-03-04T05:06:07.123Z"},
        {"2026-03-04T05:06:07+09:00", "2026-03-03T20:06:07.000Z"},
        {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59.000Z"},
        {"2026-02-30T05:06:07Z", "none"},
        {"2026-03-04T05:06:07Zulu", "none"},
        {"2026-03-04T05:06:A7Z", "none"},
        {"2026-03-04T05:06", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto time = ParseIsoTime(text);
        EXPECT_EQ(time ? FormatIsoTime(*time) : "none", expected) << text;
    }
}

TEST(Random, IncludesBothBoundsInEitherOrder) {
    Random random{1};
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(random.Between(2, -1));
        // This range holds 2^32 values, a count that overflows 32 bits.
        random.Between(INT_MIN, INT_MAX);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_THROW(random.Index(0), std::out_of_range);
}

TEST(Random, VisualDrawsLeaveGameDrawsAlone) {
    SeedRandom(7);
    const auto alone = GameRandom().Next();
    SeedRandom(7);
    // From a shared source, this would take the value that `alone` holds.
    VisualRandom().Next();
    EXPECT_EQ(GameRandom().Next(), alone);
}

TEST(Random, AnOverrideStandsInForGameDrawsUntilItEnds) {
    SeedRandom(7);
    const auto first = GameRandom().Next();
    SeedRandom(7);
    Random outer{1};
    Random inner{2};
    {
        const GameRandomOverride outerDraws{&outer};
        EXPECT_EQ(&GameRandom(), &outer);
        {
            const GameRandomOverride innerDraws{&inner};
            const GameRandomOverride none{nullptr};
            EXPECT_EQ(&GameRandom(), &inner) << "a null source changes nothing";
        }
        EXPECT_EQ(&GameRandom(), &outer);
    }
    EXPECT_EQ(GameRandom().Next(), first) << "the thread's own source was not drawn from";
    // An override made on another thread must not reach this one.
    std::thread([&outer] { const GameRandomOverride draws{&outer}; }).join();
    EXPECT_NE(&GameRandom(), &outer);
}

}  // namespace
}  // namespace quorvane
