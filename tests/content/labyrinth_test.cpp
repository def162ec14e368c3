/*
 * Checks the labyrinth map of the content tables. The cells that hold text are collected into a
 * map keyed by position; the first test empties its copy by flood fill to show that the cells form
 * one region, and the second looks for entrances on the edges and walls in the corners. Each test
 * collects its own copy, so erasing cells in one does not affect the other.
 */
#include <algorithm>
#include <map>

#include <gmock/gmock.h>

#include "content/content_tables.hpp"

namespace quorvane {
namespace {

using Position = std::pair<int, int>;  // row, column

/// The cells that are not walls.
std::map<Position, std::string> OpenCells() {
    const DBProcess& map = Content().labyrinthDB;
    std::map<Position, std::string> cells;
    for (int row = 0; row < map.LineSize(); ++row) {
        // The last column visited is RowSize() - 2, the same index that the entrance test calls
        // right. Change both together.
        for (int column = 0; column < map.RowSize() - 1; ++column) {
            if (!map.Cell(row, column).empty()) {
                cells[{row, column}] = map.Cell(row, column);
            }
        }
    }
    return cells;
}

// Flood fill in four directions. Erasing before recursing marks a cell as visited, and a wall, a
// visited cell or a position off the map all make erase return 0, so no bounds check is needed.
void RemoveReachable(std::map<Position, std::string>& cells, int row, int column) {
    if (cells.erase({row, column}) > 0) {
        RemoveReachable(cells, row - 1, column);
        RemoveReachable(cells, row + 1, column);
        RemoveReachable(cells, row, column - 1);
        RemoveReachable(cells, row, column + 1);
    }
}

TEST(LabyrinthMap, IsConnectedAndHasRoomForThreeBosses) {
    auto cells = OpenCells();
    // Being fatal, this also guarantees that begin() below has a cell to start from.
    ASSERT_GE(std::ranges::count_if(cells, [](const auto& cell) { return cell.second == "1"; }), 3);
    EXPECT_THAT(cells, testing::Each(testing::Pair(testing::_, testing::AnyOf("0", "1", "2"))));

    const auto [row, column] = cells.begin()->first;
    RemoveReachable(cells, row, column);
    EXPECT_THAT(cells, testing::IsEmpty());
}

// Position 0-0 means "not placed", and some orientation brings each corner there.
TEST(LabyrinthMap, HasAnEntranceOnEverySideAndWallsInItsCorners) {
    const int bottom = Content().labyrinthDB.LineSize() - 1;
    const int right = Content().labyrinthDB.RowSize() - 2;
    std::vector<Position> entrances;
    for (const auto& [position, value] : OpenCells()) {
        // Within the map, row % bottom is 0 just for row 0 and row bottom: with bottom 10, rows 1
        // to 9 leave a remainder. Columns work alike, so both being 0 means a corner.
        EXPECT_FALSE(position.first % bottom == 0 && position.second % right == 0);
        if (value == "2") {
            entrances.push_back(position);
        }
    }
    using testing::_;
    using testing::Pair;
    EXPECT_THAT(entrances, testing::Contains(Pair(0, _)));
    EXPECT_THAT(entrances, testing::Contains(Pair(bottom, _)));
    EXPECT_THAT(entrances, testing::Contains(Pair(_, 0)));
    EXPECT_THAT(entrances, testing::Contains(Pair(_, right)));
}

}  // namespace
}  // namespace quorvane
