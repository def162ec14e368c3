/*
 * Checks the jewels that a test battle hands to a character, and the score that decides whether a
 * character is too weak. The jewel tests call GiveTestJewels with one mode each and then look at
 * the six sockets through two helpers, one listing the jewels and one listing the stats that are
 * not zero. The weakness test builds its own character and jewel from a table of cases instead.
 */
#include <gmock/gmock.h>

#include "data/character.hpp"
#include "data/various_data.hpp"
#include "dev_fixture.hpp"
#include "devtools/test_jewels.hpp"

namespace quorvane {
namespace {

using Battle::JewelSockets;
using Battle::StatType;
using Battle::TestJewel;
using enum Battle::StatType;

class TestJewels : public DevToolsTest {
protected:
    // The order is that of the sockets, so socket n is at index n - 1. An empty socket stays in
    // the list as a null pointer, which callers must check before they dereference it.
    static std::vector<EquipmentPtr> Jewels(const Character& character) {
        return {character.jewel1, character.jewel2, character.jewel3,
                character.jewel4, character.jewel5, character.jewel6};
    }

    static std::vector<StatType> NonZero(const Equipment& jewel) {
        std::vector<StatType> stats;
        // Walks the enum by number, which relies on its values running from 0 to
        // HealCriticalDamage without a gap. A stat placed after HealCriticalDamage would be passed
        // over.
        for (int stat = 0; stat <= static_cast<int>(HealCriticalDamage); ++stat) {
            if (Battle::JewelStat(jewel, static_cast<StatType>(stat)) != 0) {
                stats.push_back(static_cast<StatType>(stat));
            }
        }
        return stats;
    }
};

TEST_F(TestJewels, OneJewelModesFillTheFirstSocketOnly) {
    for (const TestJewel mode : {TestJewel::FullStat, TestJewel::RandomStatFull}) {
        Character character;
        Battle::GiveTestJewels(character, mode, false, false);
        const auto jewels = Jewels(character);
        ASSERT_TRUE(jewels[0]);
        EXPECT_TRUE(std::all_of(jewels.begin() + 1, jewels.end(), [](const EquipmentPtr& jewel) { return !jewel; }));
        EXPECT_EQ(NonZero(*jewels[0]).size(), mode == TestJewel::FullStat ? 14U : 6U);
    }
    Character bare;
    Battle::GiveTestJewels(bare, TestJewel::NoJewel, false, false);
    EXPECT_FALSE(bare.jewel1);
}

TEST_F(TestJewels, FullJewelsHoldFourMaximaEachAndTheRightAttackForTheClass) {
    // Even rounds ask for physical jewels and odd rounds for magical ones, ten of each.
    for (int round = 0; round < 20; ++round) {
        const bool physical = round % 2 == 0;
        Character character;
        Battle::GiveTestJewels(character, TestJewel::FullJewel, physical, true);
        for (int socket = 1; socket <= JewelSockets; ++socket) {
            // The vector is a temporary, but the character still owns the jewel, so the reference
            // stays valid.
            const Equipment& jewel = *Jewels(character)[socket - 1];
            const std::vector<StatType> stats = NonZero(jewel);
            ASSERT_EQ(stats.size(), 4U) << "socket " << socket;
            for (const StatType stat : stats) {
                EXPECT_THAT(Battle::JewelPool(socket), testing::Contains(stat));
            }
            // A stat in a full jewel is at its maximum or absent, so maxHp can be 700 or 0 and
            // nothing between.
            EXPECT_EQ(jewel.maxHp == 0 || jewel.maxHp == 700, true);
            EXPECT_EQ(physical ? jewel.matk : jewel.atk, 0);
        }
    }
}

TEST_F(TestJewels, EveryUpgradedJewelHasAStatOfAtLeastThreeRolls) {
    // With these maxima set to 10 and the others to 1, a stat divided by its maximum gives the
    // number of rolls in it: 30 atk is 3 rolls. The seven keys here must match the stats called
    // whole below.
    for (const char* key : {"jhpmax", "jmpmax", "jatkmax", "jmatkmax", "jdefmax", "jmdefmax", "jspeedmax"}) {
        Game::variousDataDB.Set(key, "10");
    }
    for (const char* key : {"jevademax", "jaccuracymax", "jcriticalhitmax", "jcriticalresistmax", "jcriticaldamagemax",
                            "jeffecthitmax", "jeffectresistmax", "jhealcriticalhitmax", "jhealcriticaldamagemax"}) {
        Game::variousDataDB.Set(key, "1");
    }
    Character character;
    Battle::GiveTestJewels(character, TestJewel::RandomMaxUpgradeAndDoubleUp, false, false);
    for (const EquipmentPtr& jewel : Jewels(character)) {
        double most = 0;
        for (const StatType stat : NonZero(*jewel)) {
            const bool whole = stat == MaxHp || stat == MaxMp || stat == Atk || stat == Matk || stat == DefPercent ||
                               stat == MdefPercent || stat == Speed;
            const double rolls = Battle::JewelStat(*jewel, stat) / (whole ? 10 : 1);
            EXPECT_GE(rolls, 1);
            most = std::max(most, rolls);
        }
        // Ten rolls on four stats cannot leave every stat at two, since that makes only eight, so
        // one stat must hold at least three.
        EXPECT_GE(most, 3);
        double total = 0;
        for (const StatType stat : NonZero(*jewel)) {
            const bool whole = stat == MaxHp || stat == MaxMp || stat == Atk || stat == Matk || stat == DefPercent ||
                               stat == MdefPercent || stat == Speed;
            total += Battle::JewelStat(*jewel, stat) / (whole ? 10 : 1);
        }
        // The sum is 4 first rolls, 4 single picks and one pick that counts twice: 4 + 4 + 2 = 10.
        EXPECT_DOUBLE_EQ(total, 4 + 6) << "four chosen stats, four single picks and one doubled";
    }
}

// One case: the inputs first, then the expected score and verdict. The cases fill it by position,
// so the order of the fields matters.
struct Weakness {
    int constitution;
    int maxHp;
    int defPercent;
    int mdefPercent;
    double criticalResist;
    double evade;
    int atk;
    int holy;
    int score;
    bool weak;
};

TEST_F(TestJewels, TheWeaknessCheckCountsSignsAndEmptySocketsCountZero) {
    // Each value that is too low adds one to the score. In the last row constitution 20, maxHp
    // 600, both defenses at 84, criticalResist 48 and evade 9.1 make 6.
    const Weakness cases[] = {
        // Above every threshold but constitution: score 1, accepted.
        {20, 700, 85, 85, 49, 9.2, 300, 0, 1, false},
        {20, 600, 85, 85, 49, 9.2, 300, 0, 2, false},
        {20, 600, 84, 85, 49, 9.2, 300, 0, 3, true},
        // Four or more: refused with low attack, or with 1 to 3 holy points.
        {20, 600, 84, 84, 49, 9.2, 280, 0, 4, true},
        {20, 600, 84, 84, 49, 9.2, 281, 0, 4, false},
        {20, 600, 84, 84, 49, 9.2, 281, 3, 4, true},
        {20, 600, 84, 84, 48, 9.1, 281, 4, 6, false},
    };
    for (const Weakness& entry : cases) {
        Character character;
        character.constitution = entry.constitution;
        character.holy = entry.holy;
        auto jewel = std::make_shared<Equipment>();
        jewel->maxHp = entry.maxHp;
        jewel->defPercent = entry.defPercent;
        jewel->mdefPercent = entry.mdefPercent;
        jewel->criticalResist = entry.criticalResist;
        // The trip through float turns 9.2 into a number slightly below it, about 9.1999998, and
        // the score must still not count it as low.
        jewel->evade = static_cast<double>(static_cast<float>(entry.evade));
        jewel->atk = entry.atk;
        character.jewel3 = jewel;  // the other five are empty and count 0
        EXPECT_EQ(Battle::WeaknessScore(character), entry.score) << entry.maxHp << " " << entry.defPercent;
        EXPECT_EQ(Battle::IsTooWeak(character), entry.weak) << entry.score << " " << entry.atk << " " << entry.holy;
    }
}

}  // namespace
}  // namespace quorvane
