// Beginning a labyrinth: its orientation and bosses are drawn, and the player steps in.

#include "data/chance.hpp"
#include "data/labyrinth_map.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

template <class Enum>
int LastMember() {
    return static_cast<int>(MemberNames(Enum{}).size()) - 1;
}

std::string DrawBossOrdinals(int eliteCount) {
    std::vector<std::string> ordinals;
    for (const int index : Calculator::GenerateUniqueRandomList(eliteCount, LabyrinthMap::BossCount)) {
        ordinals.push_back(std::to_string(index + 1));
    }
    return Join(ordinals, "/");
}

bool MayStartAfresh(const PlayerData& data, const Tables& tables) {
    const LabyrinthMap map{data, tables};
    // A labyrinth that a change of the table has left without its entrance must not hold the player for good.
    return data.labyBossPosition.empty() || map.IsAnyBossBeaten() || !map.Entrance();
}

Answer ResetLabyrinth(Call& call) {
    using Side = PlayerData::StartPosition;
    using Orientation = PlayerData::LabyState;

    PlayerData& data = call.player.Data();
    const auto side = static_cast<Side>(call.parameter.Integer(0, LastMember<Side>()));
    Require(MayStartAfresh(data, call.tables));

    data.labyStartPos = side;
    data.labyState = static_cast<Orientation>(Calculator::GetRandom(0, LastMember<Orientation>()));
    data.labyBossPosition = DrawBossOrdinals(LabyrinthMap{data, call.tables}.EliteCount());
    data.labyX = 0;
    data.labyY = 0;
    data.wentLaby.clear();
    ++data.labyCount;
    return Done();
}
SERVER_FUNCTION(ResetLabyrinth);

/// A repeat succeeds and changes nothing, however far the player has come since.
Answer SetLabyrinthPosition(Call& call) {
    PlayerData& data = call.player.Data();
    const std::optional<LabyrinthCell> cell = LabyrinthCell::Parse(call.parameter.Text());
    Validate(cell.has_value(), "the parameter names no cell");

    const LabyrinthMap map{data, call.tables};
    Require(!data.labyBossPosition.empty() && cell == map.Entrance());
    if (!map.IsPlaced()) {
        data.labyX = cell->x;
        data.labyY = cell->y;
        data.wentLaby = {cell->Text()};
    }
    return Done();
}
SERVER_FUNCTION(SetLabyrinthPosition);

}  // namespace
}  // namespace quorvane::server
