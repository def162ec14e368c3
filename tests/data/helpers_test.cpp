/*
 * Exercises the small helpers for numbers, random draws, time texts and names, mostly at their
 * limits and with odd arguments. The number and naming tests need no tables, while the draw and
 * time tests run on the shared fixture. The time test loads its own language rows and fixes the
 * current time before it compares spans.
 */
#include <cmath>

#include <fmt/format.h>

#include "data/chance.hpp"
#include "data/naming.hpp"
#include "data/numbers.hpp"
#include "data/percent.hpp"
#include "data/time_texts.hpp"
#include "small_tables.hpp"

namespace quorvane {
namespace {

using namespace Calculator;
using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using Helpers = SmallTables;

TEST(Numbers, TruncationSaturates) {
    // -7 raised by 30 percent is -9.1, and truncation goes toward zero, so the result is -9 and
    // not -10.
    EXPECT_EQ(Truncate(AddPercent(-7, 30)), -9);
    EXPECT_EQ(Truncate(1e30F), INT_MAX);
    EXPECT_EQ(Truncate(-INFINITY), INT_MIN);
    EXPECT_EQ(Truncate(NAN), 0);
    EXPECT_EQ(LongAddPercent(INT64_MAX, 50), INT64_MAX);
    EXPECT_EQ(Truncate0dot0(-2.59F), -2.5F);
}

TEST(Numbers, AreGroupedByThousands) {
    EXPECT_EQ(PointWrite(0), "0");
    EXPECT_EQ(PointWrite(1234567), "1,234,567");
    // The sign is kept out of the grouping, so six digits don't become "-,123,456".
    EXPECT_EQ(PointWrite(-123456), "-123,456");
    EXPECT_EQ(PointWrite("1000"), "1,000");
    EXPECT_EQ(PointWrite("12a"), "12a");
}

TEST_F(Helpers, DrawsTakeAnyArguments) {
    // Swapped bounds are accepted and both ends can be drawn.
    EXPECT_THAT(GetRandom(5, 4), testing::AnyOf(4, 5));
    EXPECT_TRUE(RandomProbability(-2));
    // The first argument is the range and the second the count: five distinct values are asked
    // for, but only 0 and 1 exist.
    EXPECT_THAT(GenerateUniqueRandomList(2, 5), UnorderedElementsAre(0, 1));
    EXPECT_THAT(GenerateUniqueRandomList(5, 3), SizeIs(3));
    EXPECT_THAT(GenerateUniqueRandomList(-1, 3), IsEmpty());
    EXPECT_THAT(GenerateRandomString(3), testing::MatchesRegex("[A-Za-z]{7}"));
}

TEST_F(Helpers, TimeTextsChangeUnitAtTheBoundaries) {
    std::string rows = "key|Korean|English|Japanese|Chinese|Spanish\n날짜:몇번째|{}일째|Day {}\n";
    for (const char* key : {"expire soon", "방금전", "분전", "1시간전", "시간전", "1일전", "일전", "오래전"}) {
        // The doubled braces leave one literal pair, so each key maps to itself in braces and the
        // expectations show which text was chosen.
        rows += fmt::format("{0}|{{{0}}}\n", key);
    }
    Load("Language", rows);
    const UtcTime now{1000h};
    const VirtualClock clock{now};
    const struct {
        // Units round down: 3599 seconds are 59 minutes and 239 hours are 9 days. From 240 hours
        // on, the past is no longer counted, while the time left still is. A negative span stands
        // for an expired date or a moment in the future.
        std::chrono::seconds span;
        std::string_view left, ago;
    } cases[] = {{-1h, "{expire soon}", "{방금전}"}, {1min, "1min", "{방금전}"}, {3599s, "59min", "59{분전}"},
                 {90min, "1hour", "{1시간전}"},      {3h, "3hour", "3{시간전}"}, {25h, "1day", "{1일전}"},
                 {239h, "9day", "9{일전}"},          {240h, "10day", "{오래전}"}};
    for (const auto& [span, left, ago] : cases) {
        EXPECT_EQ(ExpireDateTimeString(now + span), left);
        EXPECT_EQ(CompareDateTimeAndNowToString(now - span), ago);
    }

    EXPECT_EQ(ConvertIntToTime(65), "1:05");
    EXPECT_EQ(GetDaysText(3), "Day 3");
    Game::gameLanguage = GameLanguage::Korean;
    EXPECT_EQ(GetDaysText(3), "3일째");
}

TEST(Naming, AccountNamesAreRefusedForTheFirstReasonThatApplies) {
    // The order of the checks shows in "😀😀", which is also short but is refused for its
    // characters. Latin names may have 18 letters; one Hangul or Cyrillic letter lowers the limit
    // to 9, so "가" with nine Latin letters is too long. Blocked words match the whole name in
    // either case, hence "Admin1" passes.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "닉빈칸"},
        {"two words", "사용불가문자"},
        {"abc\n", "사용불가문자"},
        {"abc\xff", "사용불가문자"},
        {"😀😀", "사용불가문자"},
        {"aDmIn", "사용불가문자"},
        {"운영자", "사용불가문자"},
        {"가나", "닉너무짧"},
        {"Admin1", ""},
        {"Zoë", ""},
        {"abcdefghijklmnopqr", ""},
        {"abcdefghijklmnopqrs", "닉너무김"},
        {"가나다라마바사아자", ""},
        {"가abcdefghi", "닉너무김"},
        {"абвгдежзи", ""},
        {"абвгдежзик", "닉너무김"},
    };
    for (const auto& [name, refusal] : cases) {
        EXPECT_EQ(AccountNameRefusal(name), refusal) << name;
    }
}

TEST(Naming, BlockedWordsMatchWholeAndCharacterNamesHaveFewerLetters) {
    // Punctuation separates words, so GM is found here but not inside "GMs".
    EXPECT_TRUE(CheckForProfanity("hi,GM!there"));
    EXPECT_FALSE(CheckForProfanity("GMs skill  "));
    EXPECT_TRUE(CheckRegexPatternMatch("용사ヴa1"));
    EXPECT_FALSE(CheckRegexPatternMatch("勇者"));
    EXPECT_FALSE(CheckRegexPatternMatch(""));
}

}  // namespace
}  // namespace quorvane
