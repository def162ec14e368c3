// The rewards of the four dungeons, the labyrinth and the tower, each for what the replay of its battle earns.

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "data/dungeons.hpp"
#include "data/labyrinth_map.hpp"
#include "data/tower_rules.hpp"
#include "server/battle_loot.hpp"
#include "server/battles.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

/// Checks a dungeon's claim, takes the ticket and the fee, and returns the level. The client explains a refusal.
int ClearLevel(Call& call, const Dungeon& dungeon, BattleType kind) {
    const std::vector<Parameter> fields = call.parameter.Split('/', 4);
    const int level = fields[0].Integer(1, Dungeon::MaxLevel);
    ReplayWin(call, kind, std::to_string(level));
    const Dungeons::Check check = Dungeons::CheckOf(level, call.tables);
    Require(fields[1].Raw() == check.code && fields[2].Raw() == check.word);
    Require(fields[3].Integer() == EnemyDB::GetData(dungeon.Enemies(level).front(), false, call.tables)->level);

    int& cleared = call.player.Data().*dungeon.cleared;
    Require(level - 1 <= cleared);
    cleared = std::max(cleared, level);
    call.player.Spend(dungeon.ticket, 1, {});
    call.player.Spend(Resource::Gold, Dungeons::Fee(level, call.tables));
    return level;
}

void AddLootDungeon(Registry& registry, const Dungeon& dungeon, BattleType kind, std::string_view rowPrefix) {
    registry.Add(
        std::string(dungeon.rewardFunction),
        [&dungeon, kind, rowPrefix](Call& call) {
            return PayLoot(call, "DungeonReward", fmt::format("{}{}", rowPrefix, ClearLevel(call, dungeon, kind)));
        },
        ClaimsBattle{});
}

const Registration LootDungeons{[](Registry& registry) {
    AddLootDungeon(registry, Dungeons::Jewel, BattleType::JewelDungeon, "jewel");
    AddLootDungeon(registry, Dungeons::Gold, BattleType::GoldDungeon, "gold");
    AddLootDungeon(registry, Dungeons::Witch, BattleType::WitchDungeon, "witch");
}};

/// The client announces the scrolls by itself.
Answer RewardExpDungeon(Call& call) {
    const Dungeons::Scrolls scrolls = Dungeons::ScrollsOf(ClearLevel(call, Dungeons::Exp, BattleType::ExpDungeon));
    call.player.Grant(scrolls.itemCode, scrolls.count);
    return Done();
}
SERVER_FUNCTION(RewardExpDungeon, ClaimsBattle{});

/// The key is spent by the "BeginBattle" that follows, as an arena fight's is.
Answer ReduceLabyrinthKey(Call& call) {
    Require(call.player.Count(Resource::LabyrinthKey) > 0);
    call.player.SetState(BattleKey::OpenLabyrinthFight, "open");
    return Done();
}
SERVER_FUNCTION(ReduceLabyrinthKey);

Answer MoveLabyrinth(Call& call) {
    const std::optional<LabyrinthCell> cell = LabyrinthCell::Parse(call.parameter.Text());
    Validate(cell.has_value(), "that is no cell");
    // The fight's key was spent when the battle was fixed.
    ReplayWin(call, BattleType::Labyrinth, call.parameter.Text());

    PlayerData& data = call.player.Data();
    const LabyrinthMap map(data, call.tables);
    Require(map.IsPlaced());
    // Nobody fights for the entrance, so it may not be listed yet.
    if (!map.IsExplored(map.Position())) {
        data.wentLaby.push_back(map.Position().Text());
    }
    const std::optional<int> mapLevel = map.MapLevelOf(*cell);
    Require(mapLevel && !map.IsExplored(*cell) && map.IsWithinReach(*cell));

    data.wentLaby.push_back(cell->Text());
    data.labyX = cell->x;
    data.labyY = cell->y;
    return PayLoot(call, "BattleReward", fmt::format("labyrinth{}", *mapLevel));
}
SERVER_FUNCTION(MoveLabyrinth, ClaimsBattle{});

/// The client's record is only its word: the replay's stands.
Answer ResultTower(Call& call) {
    [[maybe_unused]] const int shown = call.parameter.Integer(1);
    const int record = ReplayClaim(call, BattleType::Tower, "").result.towerRecord;
    using TowerRules::RecordPerFloor;
    if (record / RecordPerFloor > TowerRules::LastFloor || record % RecordPerFloor > TowerRules::Seconds) {
        throw std::logic_error("The tower's replay gave an impossible record");
    }
    int& best = call.player.Data().getTowerReward;
    const bool isFirstOfWeek = best == 0;
    best = std::max(best, record);
    if (!isFirstOfWeek) {
        return Done();
    }
    // The tower has no result screen, so its gold is a spoil like the rest.
    return Done().Spoils(call.player.Give(call.content.Row("BattleReward", "tower").Text("reward")));
}
SERVER_FUNCTION(ResultTower, ClaimsBattle{});

}  // namespace
}  // namespace quorvane::server
