/*
 * Checks how reward texts are parsed, drawn, given to a player and put into words, and how jewels
 * and experience grow. A text becomes a Reward whose Roll yields Gains, or goes straight to
 * Player::Give, whose returned Gains feed Announce and Spoils. The player tests change the account
 * inside Prepare and read the outcome back with Stored.
 */
#include <nlohmann/json.hpp>

#include "data/data_error.hpp"
#include "data/equipment_rules.hpp"
#include "data/json_mapping.hpp"
#include "server/function.hpp"
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

using Rewards = FunctionTest;

// Among the rules broken here: a count is a number and not negative, a range does not run
// backwards (9~3), a chance does not exceed 100, and a choice does not end in an empty
// alternative.
TEST_F(Rewards, MalformedTextsThrow) {
    for (const char* text : {"nothing", "gold-", "gold-x", "gold--5", "gold-9~3", "gold@101", "gold@x", "gold|",
                             "equip:nothing", "equip:", "jewel:7", "face:a1", "ironOre:2"}) {
        EXPECT_THROW(Reward(text, SharedContent()->tables), DataError) << text;
    }
}

TEST_F(Rewards, RangesChancesAndChoicesAreDrawn) {
    // The chance after a choice covers the whole choice: about 2000 of 4000 rolls pass @50, each
    // alternative then comes about 1000 times, and mythril counts double, hence 2000 against 1000.
    // Gold averages 2 a roll, which makes 8000.
    const Reward reward("gold-1~3,ironOre@25,mythril-2|tmap@50,crystal@0", SharedContent()->tables);
    std::map<std::string, int> totals;
    for (int roll = 0; roll < 4000; ++roll) {
        const Gains gains = reward.Roll();
        ASSERT_FALSE(CountOf(gains, "mythril") > 0 && CountOf(gains, "tmap") > 0);
        for (const Gain& gain : gains) {
            totals[gain.code] += gain.count;
        }
    }
    EXPECT_NEAR(totals["gold"], 8000, 200);
    EXPECT_NEAR(totals["ironOre"], 1000, 100);
    EXPECT_NEAR(totals["mythril"], 2000, 200);
    EXPECT_NEAR(totals["tmap"], 1000, 100);
    EXPECT_EQ(totals["crystal"], 0);
}

TEST_F(Rewards, EveryKindIsStoredAndAnnounced) {
    const PlayerData before = Stored();
    Gains gains;
    Prepare([&](Player& player) {
        gains = player.Give("gold-5,crystal-6,arenaCoin-7,labyrinthKey,statFruit-2,equip:sword2,jewel:3,face:b7-2");
    });
    const PlayerData after = Stored();
    EXPECT_EQ(after.money, before.money + 5);
    EXPECT_EQ(after.arenaCoin, 7);
    EXPECT_EQ(after.labyrinthKey, before.labyrinthKey + 1);
    EXPECT_EQ(after.jewelInventory.at(0)->grade, 3);
    EXPECT_EQ(after.faceInven.GetCount("b7"), 2);

    EXPECT_THAT(Done().Announce(gains).Result().logs,
                ElementsAre("getGold:5", "getCrystal:6", "getItem:statFruit-2", "getEquipment:sword2",
                            StartsWith("RuneData:{"), "val-getFac", "getFace:b7", "getFace:b7"));
    // Keeps gold to statFruit. ArenaCoin gets no line in either wording, and labyrinthKey gets one
    // only among the spoils.
    gains.resize(5);
    EXPECT_THAT(Done().Spoils(gains).Result().logs,
                ElementsAre("dropGold:5", "getCrystal:6", "spoil:labyrinthKey2", "spoil:statFruit", "spoil:statFruit"));
}

TEST_F(Rewards, CountsEndAtTheirCapsAndEquipmentWithoutRoomIsMailed) {
    Prepare([](Player& player) {
        // One below the cap, so only one of the five fits. Give returns what was really added, and
        // nothing once the cap is reached.
        player.Grant("ironOre", Value("mHC") - 1);
        EXPECT_EQ(CountOf(player.Give("ironOre-5"), "ironOre"), 1);
        EXPECT_TRUE(player.Give("ironOre-5").empty());
        player.Grant(Resource::Gold, std::int64_t{1} << 40);
        // Cut to 32 bits, 2^32 would be 0 and cost nothing, so the refusal depends on the amount
        // staying 64 bits wide.
        EXPECT_THROW(player.Spend(Resource::Gold, std::int64_t{1} << 32), Refusal);
        EXPECT_THROW(player.Spend(Resource::Gold, -1), BadRequest);
        player.Give(fmt::format("equip:sword1-{}", Value("initE") + 2));
    });
    EXPECT_EQ(Stored().money, 2'000'000'000);
    EXPECT_EQ(Stored().equipInventory.size(), Value("initE"));
    EXPECT_EQ(StoredMails(*backend, client.AccountId()).size(), 2);
}

TEST_F(Rewards, EveryRewardColumnOfTheServerTablesParses) {
    for (const auto& [name, table] : SharedContent()->serverTables) {
        // Row 0 holds the column names. Without a reward column the search gives a negative index,
        // which ends the loop before its first row.
        for (int row = 1; table.SearchDataHorizontal("reward") >= 0 && row < table.LineSize(); ++row) {
            EXPECT_NO_THROW(Reward(table.Cell(row, "reward"), SharedContent()->tables)) << name << " row " << row;
        }
    }
}

TEST_F(Rewards, JewelsKeepTheirRollsThroughStorageAndUpgrades) {
    const Content& content = *SharedContent();
    int prefixed = 0;
    for (int roll = 0; roll < 300; ++roll) {
        const EquipmentPtr jewel = RollJewel(content, roll % MaxJewelGrade + 1);
        ASSERT_TRUE(Calculator::CheckJewel(*jewel));
        ASSERT_THAT(jewel->GetJewelOptionCount(), ::testing::AnyOf(1, 2, 3, 4));
        ASSERT_EQ(*ReadEquipment(ToJson(*jewel), content.tables), *jewel);
        prefixed += jewel->specialJewelStat != Equipment::SpecialJewelStat::None ? 1 : 0;

        // The two upgrades change the jewel in place, so they are measured against this copy.
        const EquipmentPtr fresh = jewel->Copy();
        StrengthenJewelOption(*jewel, content);
        ASSERT_NE(*jewel, *fresh);
        AddJewelOption(*jewel, content);
        ASSERT_EQ(jewel->GetJewelOptionCount(), fresh->GetJewelOptionCount() + 1);
    }
    EXPECT_NEAR(prefixed, 103, 30);
}

TEST(Experience, LevelsEndWhenExceededAndStopAtTheHighest) {
    struct Case {
        std::int64_t gain;
        int level;
        int exp;
    };
    // A level ends only when its need is exceeded: a gain of 1 stays at level 1, while 2 reaches
    // level 2 with 1 left over. GainExp returns the levels gained, and at level 50 the surplus is
    // dropped.
    for (const Case& expected : {Case{0, 1, 0}, {1, 1, 1}, {2, 2, 1}, {5, 2, 4}, {14, 4, 1}, {1LL << 40, 50, 0}}) {
        Character character;
        character.level = 1;
        EXPECT_EQ(GainExp(character, expected.gain), expected.level - 1);
        EXPECT_EQ(character.exp, expected.exp) << expected.gain;
    }
}

}  // namespace
}  // namespace quorvane::server
