/*
 * These tests compare the content tables with numbers and patterns that code elsewhere relies on.
 * Single values are read through Tunable and raw texts through Text, so numbered keys are built
 * with fmt and looked up one step at a time. The checks use EXPECT, so one run reports every
 * disagreement along with its key or number.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/content_tables.hpp"
#include "data/achievements.hpp"
#include "data/arena_rules.hpp"

namespace quorvane {
namespace {

const std::string& Text(const std::string& key) {
    return Content().variousDataDB.GetData(key);
}

// Screens, texts and server functions hold these numbers themselves.
TEST(Tunables, AgreeWithTheNumbersFixedInTheGame) {
    // The key is printed on failure because the compared numbers alone would not tell which of the
    // twenty entries is off.
    const std::map<std::string, int> fixed{
        {"maxUpgradeWA", 30},
        {"maxUpgradeAcc", 10},
        {"maxUpgradeJewel", 5},
        {"mOC", 4},
        {"initE", 500},
        {"CreateCharacterCost", 500},
        {"faceUnlock", 20},
        {"awakenUnlock", 20},
        {"dailyTicketUnlock", 20},
        {"expDungeonUnlock", 1},
        {"goldDungeonUnlock", 2},
        {"labyUnlock", 4},
        {"arenaUnlock", 6},
        {"RogueUnlock", 2},
        {"HunterUnlock", 4},
        {"AnotherUnlock", 7},
        {"SecondGradeFaceCount", 30},
        {"ThirdGradeFaceCount", 61},
        {"FourthGradeFaceCount", 57},
        {"FifthGradeFaceCount", 39},
    };
    for (const auto& [key, value] : fixed) {
        EXPECT_EQ(Tunable(key), value) << key;
    }
    EXPECT_LE(Tunable("raidUnlock"), 7) << "the contents chain has seven steps";
    EXPECT_LT(Tunable("arenaRechargeInterval"), 60) << "the key timers show no hours";
    EXPECT_LT(Tunable("labyKeyRechargeInterval"), 60);
}

TEST(Tunables, LaddersAreCompleteAndRise) {
    struct Ladder {
        const char* key;
        int first;
        int last;
    };
    // Each key is a format pattern, and both ends of its range are included: "scroll{}" from 1 to
    // 5 reads scroll1 through scroll5.
    const std::vector<Ladder> ladders{{"{}FFee", 1, 10}, {"scroll{}", 1, 5},  {"neGSc{}", 1, 5},
                                      {"tal{}", 1, 4},   {"tal{}Gold", 1, 4}, {"Level{}SkillUnlock", 2, 5}};
    for (const Ladder& ladder : ladders) {
        // Starting from zero makes the first step prove itself positive; after that each step must
        // exceed the one before, so equal neighbours fail too.
        int below = 0;
        for (int step = ladder.first; step <= ladder.last; ++step) {
            // The pattern is picked at run time, so fmt::runtime is needed to get past the
            // compile-time format check.
            const std::string key = fmt::format(fmt::runtime(ladder.key), step);
            EXPECT_GT(Tunable(key), below) << key;
            below = Tunable(key);
        }
    }
}

TEST(Tunables, AchievementsHaveDistinctCodesAndRewards) {
    std::set<std::string> codes;
    for (const Achievement& achievement : Achievement::All()) {
        const int number = achievement.number;
        // insert reports false in second when the code is already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(codes.insert(Text(fmt::format("achQc{}", number))).second) << number;
        EXPECT_GT(Tunable(fmt::format("achQRCC{}", number)), 0);
    }
}

TEST(Tunables, ArenaRewardsAndGoodsExist) {
    constexpr int Floors = Arena::RivalCount / Arena::RivalsPerFloor;
    for (int floor = 0; floor < Floors; ++floor) {
        // A reward is either a lone entry or "entry*count". The entry must be a number or an
        // existing item code, and a count, if given, must be above zero.
        const auto reward = Split(Text(fmt::format("rivalRwrd{}", floor)), "*");
        EXPECT_TRUE(TryParseInt(reward[0]) || Content().itemDB.HasCode(reward[0])) << floor;
        EXPECT_TRUE(reward.size() == 1 || ParseInt(reward[1]) > 0) << floor;
    }
    // The arena shop recognises each slot by a fragment of its item's code.
    for (const auto& [slot, fragment] : std::map<int, std::string>{{1, "nO"}, {2, "1"}, {3, "ri"}}) {
        const std::string& code = Text(fmt::format("arenaShopItem{}", slot));
        EXPECT_TRUE(Content().itemDB.HasCode(code) && Contains(code, fragment)) << code;
        EXPECT_GT(Tunable(fmt::format("arenaShopPrice{}", slot)), 0);
    }
}

}  // namespace
}  // namespace quorvane
