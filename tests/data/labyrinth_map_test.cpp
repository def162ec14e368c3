/*
 * Covers how the labyrinth table is turned and how bosses, cell levels and entrances are found on
 * the turned map. A helper builds tables from tab-separated text, and cells are given as column,
 * then row.
 */
#include "data/labyrinth_map.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/table_files.hpp"
#include "data/tables.hpp"

namespace quorvane {
namespace {

using State = PlayerData::LabyState;
using Side = PlayerData::StartPosition;

Tables WithMap(std::string_view tsv) {
    Tables tables;
    tables.Parse("Labyrinth", TsvToTableText(tsv));
    return tables;
}

TEST(LabyrinthRules, EachOrientationTurnsTheTableItsOwnWay) {
    const Tables tables = WithMap("a\tb\tc\nd\te\tf\n");
    // Rotations run clockwise and turn two rows of three into three rows of two. Combined states
    // flip first: FlipX gives cba/fed, and turning that gives fc/eb/da.
    const std::vector<std::pair<State, std::string>> cases{
        {State::None, "abc/def/"},           {State::Rotate90, "da/eb/fc/"},      {State::Rotate180, "fed/cba/"},
        {State::Rotate270, "cf/be/ad/"},     {State::FlipX, "cba/fed/"},          {State::FlipY, "def/abc/"},
        {State::FlipXRotate90, "fc/eb/da/"}, {State::FlipYRotate90, "ad/be/cf/"},
    };
    for (const auto& [state, expected] : cases) {
        std::string text;
        for (const std::vector<std::string>& row : LabyrinthMap::TransformMap(state, tables)) {
            text += Join(row, "") + "/";
        }
        EXPECT_EQ(text, expected);
    }
}

TEST(LabyrinthRules, BossesAndEntrancesAreFoundOnTheOrientedMap) {
    const Tables tables = WithMap("\t2\t2\t\n2\t1\t1\t2\n\t1\t2\t\n");
    PlayerData player;
    // Positions count the cells marked 1 row by row, starting at one. The third is {1, 2}; the
    // repeated 3 adds nothing and 9 is out of range.
    player.labyBossPosition = "3/3/9";
    const LabyrinthMap map(player, tables);
    EXPECT_THAT(map.GetBossPositionData(), testing::ElementsAre(LabyrinthCell{1, 2}));
    EXPECT_EQ(map.MapLevelOf({1, 2}), MapLevel::Boss);
    EXPECT_EQ(map.MapLevelOf({1, 1}), MapLevel::Elite);
    EXPECT_EQ(map.MapLevelOf({1, 0}), MapLevel::Normal);
    EXPECT_EQ(map.MapLevelOf({0, 0}), std::nullopt);

    for (const auto& [side, entrance] : std::vector<std::pair<Side, LabyrinthCell>>{
             {Side::North, {1, 0}}, {Side::South, {2, 2}}, {Side::East, {3, 1}}, {Side::West, {0, 1}}}) {
        // The map sees this change, so it refers to the player, who must outlive it.
        player.labyStartPos = side;
        EXPECT_EQ(map.Entrance(), entrance);
    }

    // Flipping moves the third such cell to {2, 1}.
    player.labyState = State::FlipY;
    EXPECT_THAT(LabyrinthMap(player, tables).GetBossPositionData(), testing::ElementsAre(LabyrinthCell{2, 1}));
}

}  // namespace
}  // namespace quorvane
