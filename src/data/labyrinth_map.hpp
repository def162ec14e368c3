#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/player_data.hpp"

namespace quorvane {

/// A place on a player's own, oriented map. Row 0 is the top.
struct LabyrinthCell {
    int x = 0;
    int y = 0;

    /// "x-y", as records and calls name a cell.
    [[nodiscard]] std::string Text() const;
    static std::optional<LabyrinthCell> Parse(std::string_view text);

    friend bool operator==(LabyrinthCell, LabyrinthCell) = default;
};

/// What is fought in a cell.
namespace MapLevel {
inline constexpr int Normal = 0;
inline constexpr int Elite = 1;
/// Fought like an ordinary cell.
inline constexpr int Entrance = 2;
inline constexpr int Boss = 3;
}  // namespace MapLevel

/// The labyrinth as one player walks it: the table turned to `labyState`, with the bosses of `labyBossPosition`.
/// It reads the record as it is at each call, so the record must outlive it.
class LabyrinthMap {
public:
    using Grid = std::vector<std::vector<std::string>>;

    /// How many of the elite cells `labyBossPosition` turns into bosses.
    static constexpr int BossCount = 3;

    explicit LabyrinthMap(const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());

    /// The table's cells, row by row, in an orientation.
    static Grid TransformMap(PlayerData::LabyState state, const Tables& tables = GameTables());

    [[nodiscard]] int Columns() const { return grid_.empty() ? 0 : static_cast<int>(grid_.front().size()); }
    [[nodiscard]] int Rows() const { return static_cast<int>(grid_.size()); }
    /// The ordinals of `labyBossPosition` run from 1 to this.
    [[nodiscard]] int EliteCount() const { return static_cast<int>(elites_.size()); }

    /// True outside the map too.
    [[nodiscard]] bool IsWall(LabyrinthCell cell) const { return Value(cell).empty(); }
    /// Normal, Elite or Boss; nothing for a wall or a cell of unknown value.
    [[nodiscard]] std::optional<int> MapLevelOf(LabyrinthCell cell) const;
    /// The cells that the three ordinals pick. One that is out of range, or repeats an earlier one, picks none.
    [[nodiscard]] std::vector<LabyrinthCell> GetBossPositionData() const;
    /// The entrance on the side `labyStartPos`; nothing if that side has none.
    [[nodiscard]] std::optional<LabyrinthCell> Entrance() const;

    [[nodiscard]] LabyrinthCell Position() const { return {player_->labyX, player_->labyY}; }
    /// The corner is a wall, so standing there means that the player has not entered yet.
    [[nodiscard]] bool IsPlaced() const { return Position() != LabyrinthCell{}; }
    [[nodiscard]] bool IsExplored(LabyrinthCell cell) const;
    /// Whether the cell lies beside the player or beside an explored cell.
    [[nodiscard]] bool IsWithinReach(LabyrinthCell cell) const;
    /// From then on the labyrinth may be started afresh.
    [[nodiscard]] bool IsAnyBossBeaten() const;

private:
    [[nodiscard]] std::string_view Value(LabyrinthCell cell) const;

    const PlayerData* player_;
    Grid grid_;
    /// In reading order.
    std::vector<LabyrinthCell> elites_;
};

}  // namespace quorvane
