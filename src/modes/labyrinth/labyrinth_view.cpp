/*
 * Draws the part of the labyrinth around the player, who stays in the middle while the cells
 * change. BuildSquares has to run first: it clones a fixed set of squares, each with its offset
 * from the player, and ties them to the click handler. DisplayMapWithPlayer then colors those same
 * squares for the current position, so a move creates no nodes.
 */
#include "modes/labyrinth/labyrinth_view.hpp"

#include <array>
#include <cstdlib>

#include "data/game.hpp"
#include "platform/shutdown.hpp"
#include "ui/copies.hpp"
#include "ui/objects.hpp"
#include "ui/portraits.hpp"

namespace quorvane::Labyrinth {
namespace {

/// The view reaches this many cells along each axis, and one step more round a corner.
constexpr int Sight = 4;
constexpr float Pitch = 124;

constexpr Color WallColor{0, 0, 0, 1};
constexpr Color FloorColor = Color::FromBytes(255, 255, 255, 21);
constexpr Color ExploredStone = Color::FromRgb(0xE8C48C);
constexpr Color NearStone = Color::FromRgb(0x8C88B4);
constexpr Color FarStone = Color::FromRgb(0x48466A);
constexpr float FarMarkAlpha = 0.1F;

// The names are those of child nodes in the square pattern, and each square carries all three
// marks.
constexpr std::array<std::pair<int, std::string_view>, 3> Marks{
    {{MapLevel::Normal, "QuestionMark"}, {MapLevel::Elite, "GoodMark"}, {MapLevel::Boss, "BossMark"}}};

// The offsets stay the same for the life of the square. The cell it stands for is worked out anew
// at each drawing.
struct Square {
    int columns = 0;
    int rows = 0;
    Node node;
    /// The paving beneath it.
    Node stone;
};

std::vector<Square> squares;
const ResetAtShutdown Reset{squares};

// Repeats one word per step: -2 with "up" and "down" gives "upup", and 0 gives an empty text.
std::string Steps(int offset, std::string_view back, std::string_view forth) {
    std::string steps;
    for (int step = 0; step < std::abs(offset); ++step) {
        steps += offset < 0 ? back : forth;
    }
    return steps;
}

void Draw(const Square& square, const LabyrinthMap& map) {
    const LabyrinthCell cell{map.Position().x + square.columns, map.Position().y + square.rows};
    const bool explored = map.IsExplored(cell);
    const bool near = map.IsWithinReach(cell);
    const Color unexploredStone = near ? NearStone : FarStone;
    square.node.SetColor(map.IsWall(cell) ? WallColor : FloorColor);
    square.stone.SetShown(!map.IsWall(cell)).SetColor(explored ? ExploredStone : unexploredStone);

    // An explored cell counts as having no fight. An empty optional equals none of the levels, so
    // the loop then hides all three marks.
    const std::optional<int> fight = explored ? std::nullopt : map.MapLevelOf(cell);
    for (const auto& [level, mark] : Marks) {
        // A fight out of reach still shows its mark, but faintly.
        square.node.Child(mark).SetShown(fight == level).SetAlpha(near ? 1 : FarMarkAlpha);
    }
}

}  // namespace

void BuildSquares(void (*onClick)(int columns, int rows)) {
    const Node view = Objects::labyrinthPanel.Child("map");
    const Node pattern = view.Child("square");
    const Node paving = view.Child("paving");
    // Entries from an earlier build must go, or DisplayMapWithPlayer would draw those squares too.
    squares.clear();
    for (int rows = -Sight; rows <= Sight; ++rows) {
        for (int columns = -Sight; columns <= Sight; ++columns) {
            const int distance = std::abs(rows) + std::abs(columns);
            // Distance is counted in steps along the axes. With a sight of 4, (4, 1) makes 5 and
            // stays, while (3, 3) makes 6 and is left out. Distance 0 is the player's own cell.
            if (distance == 0 || distance > Sight + 1) {
                continue;
            }
            // Rows grow downwards but the y axis points up, hence the minus: row -1 lies at y =
            // 124.
            const Vec2 place{static_cast<float>(columns) * Pitch, static_cast<float>(-rows) * Pitch};
            const Node node = pattern.Clone().Show().SetPosition(place);
            // Two rows up and one column to the right make "upupright". No two squares share a
            // name.
            node.SetName(Steps(rows, "up", "down") + Steps(columns, "left", "right"));
            // Captured by value, since the loop variables are gone when the click comes.
            node.OnClick([=] { onClick(columns, rows); });
            squares.push_back({columns, rows, node, AddRow(paving).SetPosition(place)});
        }
    }
}

void DisplayMapWithPlayer(const LabyrinthMap& map) {
    for (const Square& square : squares) {
        Draw(square, map);
    }
    // The player is shown with the face of the first character. Without characters the portrait
    // stays as it was.
    if (!Game::player->characters.empty()) {
        DrawPortrait(Objects::labyrinthPanel.Child("map/player"), *Game::player->characters.front());
    }
}

}  // namespace quorvane::Labyrinth
