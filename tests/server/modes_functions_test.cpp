/*
 * Tests the start of a labyrinth, the arena's floor rewards, shop and refresh, and the saving of a
 * defence team. Each test puts the stored player into a chosen state with Prepare, calls a server
 * function by name and compares the answer and the stored data. Here Rejects goes with parameters
 * that are malformed, and Refuses with well-formed calls that the player's state does not allow.
 */
#include <set>

#include <fmt/format.h>

#include "data/labyrinth_map.hpp"
#include "support/server/function_test.hpp"

namespace quorvane::server {
namespace {

using testing::ElementsAre;

class LabyrinthStart : public FunctionTest {
protected:
    static LabyrinthMap MapOf(const PlayerData& data) { return LabyrinthMap{data, SharedContent()->tables}; }

    // Writes the cell of the last boss into the visited cells directly, without a fight. That is
    // enough for ResetLabyrinth to be allowed again.
    void BeatABoss() {
        Prepare([](Player& player) {
            player.Data().wentLaby.push_back(MapOf(player.Data()).GetBossPositionData().back().Text());
        });
    }
};

TEST_F(LabyrinthStart, EachNewLabyrinthHasThreeBossesAndWaitsForOneToFall) {
    constexpr int Rounds = 60;
    Rejects("ResetLabyrinth", "4");
    Rejects("ResetLabyrinth");

    std::set<PlayerData::LabyState> orientations;
    for (int round = 0; round < Rounds; ++round) {
        Succeeds("ResetLabyrinth", std::to_string(round % 4));
        const PlayerData data = Stored();
        const LabyrinthMap map = MapOf(data);
        EXPECT_EQ(static_cast<int>(data.labyStartPos), round % 4);
        EXPECT_EQ(map.GetBossPositionData().size(), 3);
        // The reset also clears the visited cells, which still held the entrance and a boss from
        // the round before.
        EXPECT_TRUE(!map.IsPlaced() && data.wentLaby.empty());
        orientations.insert(data.labyState);

        Succeeds("SetLabyrinthPosition", map.Entrance().value().Text());
        // The player is placed but no boss has fallen, so a new labyrinth is refused. BeatABoss
        // then opens the way for the next round.
        Refuses("ResetLabyrinth", "0");
        BeatABoss();
    }
    EXPECT_EQ(orientations.size(), 8);
    // The refused and rejected resets are not counted.
    EXPECT_EQ(Stored().labyCount, Rounds);
}

TEST_F(LabyrinthStart, ThePlayerIsPlacedOnceAndOnlyAtTheEntrance) {
    const PlayerData fresh = Stored();
    // Even the right cell is refused before the first reset.
    Refuses("SetLabyrinthPosition", MapOf(fresh).Entrance().value().Text());

    Succeeds("ResetLabyrinth", "2");
    const PlayerData begun = Stored();
    const LabyrinthCell entrance = MapOf(begun).Entrance().value();
    Rejects("SetLabyrinthPosition", "north");
    Refuses("SetLabyrinthPosition", MapOf(begun).GetBossPositionData().front().Text());
    Succeeds("SetLabyrinthPosition", entrance.Text());
    EXPECT_EQ((LabyrinthCell{Stored().labyX, Stored().labyY}), entrance);
    EXPECT_THAT(Stored().wentLaby, ElementsAre(entrance.Text()));

    BeatABoss();
    Succeeds("SetLabyrinthPosition", entrance.Text());
    EXPECT_EQ(Stored().wentLaby.size(), 2) << "a late repeat takes no progress away";
}

using ArenaFunctions = FunctionTest;

TEST_F(ArenaFunctions, FloorRewardsArePaidInOrderAndOnce) {
    Prepare([](Player& player) { player.Data().clearedArenaRival = 2; });
    Refuses("GetArenaRivalReward");

    Prepare([](Player& player) { player.Data().clearedArenaRival = 60; });
    const PlayerData before = Stored();
    EXPECT_THAT(Succeeds("GetArenaRivalReward"), ElementsAre("getGold:500"));
    EXPECT_THAT(Succeeds("GetArenaRivalReward"), ElementsAre("getItem:upgradeStone2-10"));
    EXPECT_EQ(Stored().money, before.money + 500);
    EXPECT_EQ(Stored().itemList.upgradeStone2, before.itemList.upgradeStone2 + 10);

    Prepare([](Player& player) { player.Grant("awkSton", Value("mHC")); });
    EXPECT_THAT(Refuses("GetArenaRivalReward"), ElementsAre("can't use more"));
    Prepare([](Player& player) { player.Spend("awkSton", 1); });
    // Two rewards are paid above, so 18 more make 20 and the next claim is refused. The claim
    // refused for lack of room must not use up its floor, or this loop would run out one reward
    // early.
    for (int floor = 2; floor < 20; ++floor) {
        EXPECT_FALSE(Succeeds("GetArenaRivalReward").empty()) << floor;
    }
    Refuses("GetArenaRivalReward");
}

TEST_F(ArenaFunctions, TheShopAndTheRefreshTakeTheirExactPrice) {
    for (int slot = 1; slot <= 3; ++slot) {
        const std::string function = fmt::format("ArenaShopPurchase{}", slot);
        const std::string& item = SharedContent()->Text(fmt::format("arenaShopItem{}", slot));
        const int held = Stored().itemList.GetItemCount(item);
        // One coin short of the price is refused; the coin added next makes it exact, and the
        // purchase leaves zero.
        Prepare([&](Player& player) { player.Data().arenaCoin = Value(fmt::format("arenaShopPrice{}", slot)) - 1; });
        Refuses(function);
        Prepare([](Player& player) { ++player.Data().arenaCoin; });
        EXPECT_THAT(Succeeds(function), ElementsAre(testing::StartsWith("getItem:" + item)));
        EXPECT_EQ(Stored().arenaCoin, 0);
        EXPECT_EQ(Stored().itemList.GetItemCount(item), held + 1);
    }

    // Enough for one refresh but one crystal short of two. With a cost of 10 the player has 19,
    // pays once and keeps 9, which the refused second call must not touch.
    Prepare([](Player& player) { player.Data().crystal = (2 * Value("arenaPvPRefreshCost")) - 1; });
    Succeeds("RightNowRefresh");
    Refuses("RightNowRefresh");
    EXPECT_EQ(Stored().crystal, Value("arenaPvPRefreshCost") - 1);
}

TEST_F(ArenaFunctions, ADefenceTeamIsOneToFiveOfThePlayersOwn) {
    std::vector<std::string> ids;
    Prepare([&](Player& player) {
        while (ids.size() < 6) {
            ids.push_back(player.AddCharacter("Guard", Character::Race::Human, Skill::Class::Warrior).id);
        }
    });
    // In turn: nothing, only a comma, the same character twice, a gap between two characters, and
    // six characters where five are allowed.
    for (const std::string& malformed :
         {std::string{}, std::string{","}, ids[0] + "," + ids[0], ids[0] + ",," + ids[1], Join(ids, ",")}) {
        Rejects("SaveDefenseDeck", malformed);
    }
    Refuses("SaveDefenseDeck", ids[0] + ",stranger");

    ids.pop_back();
    Succeeds("SaveDefenseDeck", Join(ids, ","));
    EXPECT_THAT(Stored().arenaDefenseDeck, testing::ElementsAreArray(ids));
    // A leading empty place is accepted and kept, and the stored team is filled up to five places
    // with empty ids.
    Succeeds("SaveDefenseDeck", "," + ids[3] + "," + ids[0]);
    EXPECT_THAT(Stored().arenaDefenseDeck, ElementsAre("", ids[3], ids[0], "", ""));
}

}  // namespace
}  // namespace quorvane::server
