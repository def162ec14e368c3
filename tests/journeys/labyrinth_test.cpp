/*
 * Plays the labyrinth mode from the screen: choosing a gate, pressing squares around the player,
 * fighting for cells and paying with keys. The tests shape the stored records with StartAs or
 * ChangeStored, then compare the map window with what Stored and a fresh LabyrinthMap report.
 * Where a walk to a boss is needed, WayToABoss searches the same map for it and hands back square
 * names, which Square turns into nodes to tap. The boss cells are pinned by BeginUnturned, so the
 * tests that use it meet the same table in each run.
 */
#include <array>
#include <deque>
#include <map>

#include <gmock/gmock.h>

#include "battleflow/entry/enter_battle.hpp"
#include "data/labyrinth_map.hpp"
#include "journeys/mode_journey.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;

// A step to a neighbouring cell. The name is also that of the square on screen, and y grows
// downwards, so "up" is -1.
struct Direction {
    const char* name;
    int x;
    int y;
};
constexpr std::array<Direction, 4> Directions{{{"up", 0, -1}, {"down", 0, 1}, {"left", -1, 0}, {"right", 1, 0}}};

/// The squares to press, from the player's cell to the closest boss.
std::vector<std::string> WayToABoss() {
    const LabyrinthMap map;
    // Maps a cell's text to the steps that lead there. The start is entered with no steps, which
    // also marks it as visited.
    std::map<std::string, std::vector<std::string>> ways{{map.Position().Text(), {}}};
    for (std::deque queue{map.Position()}; !queue.empty(); queue.pop_front()) {
        const LabyrinthCell cell = queue.front();
        // A breadth-first search takes cells in order of distance, so the first boss to leave the
        // queue is a closest one.
        if (map.MapLevelOf(cell) == MapLevel::Boss) {
            return ways[cell.Text()];
        }
        for (const auto& [name, x, y] : Directions) {
            const LabyrinthCell next{cell.x + x, cell.y + y};
            // The insertion fails for a cell already reached, which keeps its earlier, no longer
            // way and stops the search from going in circles.
            if (!map.IsWall(next) && ways.emplace(next.Text(), ways[cell.Text()]).second) {
                ways[next.Text()].emplace_back(name);
                queue.push_back(next);
            }
        }
    }
    // No boss can be reached.
    return {};
}

class LabyrinthJourney : public ModeJourney {
protected:
    void Open() { Visit(5, "LabyrinthButton"); }
    static Node Square(const std::string& name) { return Named("LabyrinthPanel/map/" + name); }
    static LabyrinthCell Position() { return LabyrinthMap{}.Position(); }

    /// The table as it stands, to be entered from the north. The bosses are the first three elite cells.
    static void BeginUnturned(server::Player& player) { player.Data().labyBossPosition = "1/2/3"; }
};

TEST_F(LabyrinthJourney, FromTheEntranceToABossAndOnToANewLabyrinth) {
    StartAs(saves::Level50);
    Open();
    WaitFor("NorthStartButton");
    Shot("labyrinth-start");
    Tap("WestStartButton");
    WaitUntilGone("WestStartButton");
    WaitFor("LabyrinthPanel/map");
    Settle();
    EXPECT_EQ(Stored().labyStartPos, PlayerData::StartPosition::West);
    EXPECT_EQ(Position().x, 0);
    EXPECT_THAT(Stored().wentLaby, testing::ElementsAre(Position().Text()));

    // From here on a known map, in which a boss lies within the reach of ten keys.
    ChangeStored([](server::Player& player) {
        BeginUnturned(player);
        player.Data().labyState = PlayerData::LabyState::None;
        player.Data().labyStartPos = PlayerData::StartPosition::North;
        player.Data().labyX = player.Data().labyY = 0;
    });
    // Worked out after the change above, since it reads the player's new cell and the new bosses.
    const std::vector<std::string> way = WayToABoss();
    for (const std::string& step : way) {
        WaitFor("LabyrinthPanel/map");
        EXPECT_FALSE(Sees("LabyInitButton"));
        Tap(Square(step));
        Fight();
    }
    EXPECT_EQ(EnterBattle::labyrinthMapLevel, MapLevel::Boss);
    WaitUntil([] { return CanTap("LabyInitButton"); });
    Advance(1);
    Shot("labyrinth-boss-beaten");
    // The entrance counts as visited without a fight: a way of four steps leaves five cells and
    // costs four keys.
    EXPECT_EQ(Stored().wentLaby.size(), way.size() + 1);
    EXPECT_EQ(Network().CountSent("ReduceLabyrinthKey"), way.size());
    EXPECT_EQ(TextOf("LabyrinthPanel/keyCount/text"), std::to_string(Stored().labyrinthKey) + " / 10");

    Tap("LabyInitButton");
    // Makes the reload after the choice slow, so the waits below must hold until the new map is
    // there.
    Network().Inject("GetUserData", {.delay = 3s});
    Tap("SouthStartButton");
    WaitUntilGone("SouthStartButton");
    WaitFor("LabyrinthPanel/map");
    Settle();
    EXPECT_EQ(Stored().labyCount, 2);
    EXPECT_EQ(Stored().wentLaby.size(), 1);
    EXPECT_EQ(Position().y, LabyrinthMap{}.Rows() - 1);
}

// Zero coordinates come back as the gate's own cell, in row 0 of the turned table. Columns run
// from 0 to 16, so a quarter turn takes the west gate in row 10 to column 16 - 10 = 6, while FlipX
// takes the north gate from column 6 to 10.
TEST_F(LabyrinthJourney, TheNorthGateOfEachOrientation) {
    using State = PlayerData::LabyState;
    // The table's gates lie in column 6 (north), row 7 (east), column 10 (south) and row 10 (west) of 17.
    constexpr std::array<std::pair<State, int>, 8> Gates{{{State::None, 6},
                                                          {State::Rotate90, 6},
                                                          {State::Rotate180, 6},
                                                          {State::Rotate270, 7},
                                                          {State::FlipX, 10},
                                                          {State::FlipY, 10},
                                                          {State::FlipXRotate90, 9},
                                                          {State::FlipYRotate90, 10}}};
    StartAs(saves::Level30, BeginUnturned);
    Open();
    WaitFor("LabyrinthPanel/map");
    for (const auto& [state, column] : Gates) {
        SCOPED_TRACE(EnumName(state));
        ChangeStored([state](server::Player& player) {
            player.Data().labyState = state;
            player.Data().labyX = player.Data().labyY = 0;
        });
        EXPECT_EQ((LabyrinthCell{Stored().labyX, Stored().labyY}), (LabyrinthCell{column, 0}));
        // Above row 0 there is no cell, and the square is plain black.
        EXPECT_EQ(Square("up").GetColor(), (Color{0, 0, 0, 1}));
        EXPECT_TRUE(Square("down").Child("QuestionMark").IsShown());
    }
}

TEST_F(LabyrinthJourney, OnlyCellsBesideThePathAreFoughtAndOnlyWithAKey) {
    StartAs(saves::Level30, [](server::Player& player) {
        BeginUnturned(player);
        player.Data().labyX = 6;
        player.Data().labyY = 2;
        player.Data().wentLaby = {"6-0", "6-1", "6-2", "7-2", "8-2"};
        player.Spend("labyrinthKey", player.Count("labyrinthKey"));
    });
    Open();
    WaitFor("LabyrinthPanel/map");
    Shot("labyrinth-map");
    EXPECT_EQ(Square("down").Child("QuestionMark").GetColor().a, 1);
    EXPECT_EQ(Square("downdown").Child("QuestionMark").GetColor().a, 0.1F);
    Tap(Square("downdown"));
    Tap(Square("left"));
    EXPECT_EQ(Notice(), "") << "a far cell and a wall ignore the press";

    Tap(Square("upup"));
    EXPECT_EQ(Position(), (LabyrinthCell{6, 0}));
    EXPECT_EQ(Stored().labyY, 2) << "a walk is not reported";
    // From 6-0 this is the cell 6-3, just below the visited 6-2. It may be fought for although the
    // player stands three cells away, so what stops the press is the missing key.
    Tap(Square("downdowndown"));
    ExpectNotice("미열없음");

    EXPECT_THAT(TextOf("LabyrinthPanel/keyCount/timer"), testing::StartsWith("00:29:"));
    // Three half hours and five minutes: the screen adds a single key, while the stored count
    // comes to three.
    PassTime(95min);
    EXPECT_EQ(TextOf("LabyrinthPanel/keyCount/text"), "1 / 10") << "one key for each expiry";
    Tap(Square("downdowndown"));
    WaitFor(Objects::selectSortiePanel);
    // Changes nothing; it is here for the reload, after which the text shows the stored count.
    ChangeStored([](server::Player&) {});
    EXPECT_EQ(TextOf("LabyrinthPanel/keyCount/text"), "3 / 10");
}

}  // namespace
}  // namespace quorvane
