/*
 * Turns the labyrinth table into the map that one player sees and answers questions about its
 * cells. The constructor orients the grid and lists the elite cells row by row; the boss ordinals
 * in the player's record index that list, so its order decides which cells are bosses. The grid
 * and the elite list stay as built, while position, explored cells and boss ordinals are read from
 * the record at each call. A later change of orientation in the record therefore needs a new map
 * object.
 */
#include "data/labyrinth_map.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/tables.hpp"

namespace quorvane {
namespace {

using Grid = LabyrinthMap::Grid;
using State = PlayerData::LabyState;
using Side = PlayerData::StartPosition;

constexpr std::string_view NormalValue = "0";
constexpr std::string_view EliteValue = "1";
constexpr std::string_view EntranceValue = "2";
constexpr std::string_view BossValue = "3";

Grid BaseMap(const DBProcess& table) {
    Grid grid;
    for (int row = 0; row < table.LineSize(); ++row) {
        std::vector<std::string>& cells = grid.emplace_back();
        // The last column is the table's pad.
        for (int column = 0; column < table.RowSize() - 1; ++column) {
            cells.push_back(table.Cell(row, column));
        }
    }
    return grid;
}

Grid FlipX(Grid grid) {
    std::ranges::for_each(grid, std::ranges::reverse);
    return grid;
}

Grid FlipY(Grid grid) {
    std::ranges::reverse(grid);
    return grid;
}

/// A quarter turn clockwise.
Grid Rotate90(const Grid& grid) {
    // One new row for each old column. Reading the old rows from the bottom up puts the bottom
    // left cell at the top left: rows "a b" and "c d" become "c a" and "d b". The size comes from
    // the first row, so no row may be longer than that one.
    Grid turned(grid.empty() ? 0 : grid.front().size());
    for (const std::vector<std::string>& row : FlipY(grid)) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            turned[column].push_back(row[column]);
        }
    }
    return turned;
}

}  // namespace

std::string LabyrinthCell::Text() const {
    return fmt::format("{}-{}", x, y);
}

std::optional<LabyrinthCell> LabyrinthCell::Parse(std::string_view text) {
    const std::vector<std::string> parts = Split(text, "-");
    const std::optional<int> column = TryParseInt(parts.front());
    const std::optional<int> row = TryParseInt(parts.back());
    // Both ends are parsed before the parts are counted, so "1-2-3" is refused for its three parts
    // although 1 and 3 are numbers.
    return parts.size() == 2 && column && row ? std::optional(LabyrinthCell{*column, *row}) : std::nullopt;
}

LabyrinthMap::LabyrinthMap(const PlayerData& player, const Tables& tables)
    : player_(&player), grid_(TransformMap(player.labyState, tables)) {
    for (int y = 0; y < Rows(); ++y) {
        for (int x = 0; x < Columns(); ++x) {
            if (Value({x, y}) == EliteValue) {
                elites_.push_back({x, y});
            }
        }
    }
}

Grid LabyrinthMap::TransformMap(State state, const Tables& tables) {
    Grid base = BaseMap(tables.labyrinthDB);
    switch (state) {
        case State::Rotate90:
            return Rotate90(base);
        case State::Rotate180:
            return FlipX(FlipY(base));
        case State::Rotate270:
            return Rotate90(FlipX(FlipY(base)));
        case State::FlipX:
            return FlipX(base);
        case State::FlipY:
            return FlipY(base);
        case State::FlipXRotate90:
            // The flip must come before the turn. Rows "a b" and "c d" give "d b" and "c a" this
            // way, but "a c" and "b d" the other way round.
            return Rotate90(FlipX(base));
        case State::FlipYRotate90:
            return Rotate90(FlipY(base));
        default:
            return base;
    }
}

std::string_view LabyrinthMap::Value(LabyrinthCell cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= Columns() || cell.y >= Rows()) {
        // The same empty value stands for a wall, so IsWall and MapLevelOf need no bounds check of
        // their own.
        return {};
    }
    return grid_[static_cast<std::size_t>(cell.y)][static_cast<std::size_t>(cell.x)];
}

std::optional<int> LabyrinthMap::MapLevelOf(LabyrinthCell cell) const {
    const std::string_view value = Value(cell);
    if (value == EliteValue) {
        // The table marks only candidates; the player's ordinals decide which of the elite cells
        // are fought as bosses.
        return std::ranges::count(GetBossPositionData(), cell) != 0 ? MapLevel::Boss : MapLevel::Elite;
    }
    if (value == NormalValue || value == EntranceValue) {
        // An entrance is reported as Normal, so callers never get MapLevel::Entrance from here.
        return MapLevel::Normal;
    }
    return value == BossValue ? std::optional(MapLevel::Boss) : std::nullopt;
}

std::vector<LabyrinthCell> LabyrinthMap::GetBossPositionData() const {
    std::vector<std::string> ordinals = Split(player_->labyBossPosition, "/");
    // Makes the list exactly three long: extra ordinals are dropped, and missing ones become empty
    // texts that pick no cell.
    ordinals.resize(static_cast<std::size_t>(BossCount));
    std::vector<LabyrinthCell> bosses;
    for (const std::string& text : ordinals) {
        // Ordinals count from 1, so "1" picks elites_[0]. A text that is no number counts as 0,
        // and taking 1 from that wraps round to the largest size_t, which the bounds test below
        // rejects. Negative ordinals fail the same test.
        const auto index = static_cast<std::size_t>(TryParseInt(text).value_or(0)) - 1;
        if (index < elites_.size() && std::ranges::count(bosses, elites_[index]) == 0) {
            bosses.push_back(elites_[index]);
        }
    }
    return bosses;
}

std::optional<LabyrinthCell> LabyrinthMap::Entrance() const {
    const Side side = player_->labyStartPos;
    const bool alongRow = side == Side::North || side == Side::South;
    // The scan starts at the top left, except for East, which starts at the top right, and South,
    // which starts at the bottom left. It then runs to the right for North and South and downwards
    // otherwise, and the first entrance met wins.
    LabyrinthCell cell{side == Side::East ? Columns() - 1 : 0, side == Side::South ? Rows() - 1 : 0};
    for (; cell.x < Columns() && cell.y < Rows(); ++(alongRow ? cell.x : cell.y)) {
        if (Value(cell) == EntranceValue) {
            return cell;
        }
    }
    return std::nullopt;
}

bool LabyrinthMap::IsExplored(LabyrinthCell cell) const {
    // Cells are compared as text, so the entries of wentLaby must have exactly the form that Text
    // gives.
    return std::ranges::count(player_->wentLaby, cell.Text()) != 0;
}

bool LabyrinthMap::IsWithinReach(LabyrinthCell cell) const {
    const auto [x, y] = cell;
    // Diagonal cells do not count. The value of the cell itself is not looked at, so a wall beside
    // the player is within reach too.
    const std::array<LabyrinthCell, 4> neighbours{{{x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}}};
    return std::ranges::any_of(neighbours,
                               [this](LabyrinthCell next) { return next == Position() || IsExplored(next); });
}

bool LabyrinthMap::IsAnyBossBeaten() const {
    // A boss counts as beaten once its cell is explored. Only cells picked by the ordinals are
    // asked about, not those that the table itself marks with BossValue.
    return std::ranges::any_of(GetBossPositionData(), [this](LabyrinthCell boss) { return IsExplored(boss); });
}

}  // namespace quorvane
