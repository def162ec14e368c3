// Fixing a battle that pays: what is fought, by whom and from which seed, before the fight begins.

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "data/arena_rules.hpp"
#include "data/dungeons.hpp"
#include "data/growth.hpp"
#include "data/labyrinth_map.hpp"
#include "data/party_presets.hpp"
#include "data/stage_groups.hpp"
#include "data/strings.hpp"
#include "server/battles.hpp"
#include "server/function.hpp"

namespace quorvane::server {
namespace {

std::size_t MaxPartyOf(BattleType kind) {
    return kind == BattleType::Stage || kind == BattleType::BossStage ? MaxStagePartySize : MaxPartySize;
}

/// A stored character as the game fields it: the client resets whatever fails a check of its stats and skills in
/// every character that it loads, so the replay must fight with the same.
CharacterPtr AsFielded(const Character& stored, const Tables& tables) {
    CharacterPtr character = Calculator::DeepCopy(stored);
    Calculator::ApplyIntegrityResets(*character, tables);
    return character;
}

/// Roster places and, in a dungeon, one helper, front first. Each member as it is stored now.
std::vector<PendingBattle::Member> PartyOf(Call& call, const Parameter& field, BattleType kind) {
    const std::vector<CharacterPtr>& roster = call.player.ReadOnly().characters;
    std::vector<PendingBattle::Member> party;
    std::vector<int> places;
    for (const Parameter& entry : field.Split(',')) {
        if (const std::optional<int> place = entry.TryInteger()) {
            const std::size_t index = entry.Index(roster.size());
            Validate(std::ranges::count(places, *place) == 0, "a member is named twice");
            places.push_back(*place);
            party.push_back({.rosterIndex = *place, .character = AsFielded(*roster[index], call.tables)});
            continue;
        }
        CharacterPtr helper = Battle::DungeonHelper(entry.Raw(), call.tables);
        Validate(helper != nullptr && Battle::DungeonOf(kind) != nullptr, "that is no helper of this battle");
        Validate(std::ranges::none_of(party, [](const auto& member) { return !member.rosterIndex; }),
                 "a party takes one helper");
        party.push_back({.character = std::move(helper)});
    }
    Validate(!party.empty() && party.size() <= MaxPartyOf(kind), "a party has one to five members");
    return party;
}

/// A number written as the claim will write it, so that the two name one battle.
int Number(const std::string& target, int min = 1, int max = std::numeric_limits<int>::max()) {
    const int number = Parameter(target).Integer(min, max);
    Validate(std::to_string(number) == target, "the target is not written plainly");
    return number;
}

int RowOfCode(const BattleTable& table, const std::string& code) {
    const int row = table.SearchCode(code);
    Validate(row != 0, "there is no such battle");
    return row;
}

void CheckStage(Call& call, const std::string& target) {
    RowOfCode(call.tables.stageDB, target);
    Require(Calculator::GetStageEnterable(Number(target), call.player.ReadOnly()));
}

void CheckBoss(Call& call, const std::string& target) {
    RowOfCode(call.tables.bossStageDB, target);
    const int boss = Number(target);
    const PlayerData& data = call.player.ReadOnly();
    Require(boss - 1 <= data.clearedBoss && call.tables.bossStageDB.GetRequireClearStage(boss) <= data.clearedStage);
}

void CheckRaid(Call& call, const std::string& target) {
    Number(target);
    Require(RowOfCode(call.tables.raidStageDB, target) <= OfferedRaidRows(call.player.ReadOnly()));
}

void CheckDungeon(Call& call, const Dungeon& dungeon, const std::string& target) {
    const int level = Number(target, 1, Dungeon::MaxLevel);
    Require(level - 1 <= call.player.ReadOnly().*dungeon.cleared);
    Require(call.player.Count(dungeon.ticket) > 0, Reason::NoItem);
}

/// The fight opened by its key is taken here, and the key spent, in the transaction that fixes the battle: one key
/// buys one battle, and a refusal costs none.
void CheckArenaRival(Call& call, const std::string& target) {
    const int rival = Number(target, 0, Arena::RivalCount - 1);
    Require(rival <= call.player.ReadOnly().clearedArenaRival);
    Require(call.player.TakeState(BattleKey::OpenArenaFight) == BattleKey::ArenaRivalFight);
    call.player.Spend(Resource::ArenaKey, 1);
}

Wave CheckArenaPvP(Call& call, const std::string& target) {
    Require(WasOffered(call, target) && call.player.TakeState(BattleKey::OpenArenaFight) == target);
    Player* opponent = call.Other(target);
    Require(opponent != nullptr);
    Wave team;
    for (const CharacterPtr& defender : Battle::DefenceTeamOf(opponent->ReadOnly())) {
        team.push_back(defender ? AsFielded(*defender, call.tables) : nullptr);
    }
    Require(std::ranges::any_of(team, [](const CharacterPtr& defender) { return defender != nullptr; }));
    call.player.Spend(Resource::ArenaKey, 1);
    // The defence has held unless a victory follows. The notice stays hidden for longer than a fight takes.
    opponent->SendArenaNotice(true, call.player.Data().name);
    return team;
}

int CheckLabyrinth(Call& call, const std::string& target) {
    const std::optional<LabyrinthCell> cell = LabyrinthCell::Parse(target);
    Validate(cell.has_value() && cell->Text() == target, "that is no cell");
    const LabyrinthMap map(call.player.ReadOnly(), call.tables);
    const std::optional<int> mapLevel = map.IsPlaced() ? map.MapLevelOf(*cell) : std::nullopt;
    Require(mapLevel && *cell != map.Position() && !map.IsExplored(*cell) && map.IsWithinReach(*cell));
    Require(!call.player.TakeState(BattleKey::OpenLabyrinthFight).empty());
    call.player.Spend(Resource::LabyrinthKey, 1);
    return *mapLevel;
}

/// Nobody begins battles this often: each takes an entry, a fight and its end. It bounds what a script can make the
/// server do.
constexpr int MostBegunInAWindow = 100;
constexpr std::chrono::minutes RateWindow{5};
constexpr std::string_view RateKey = "battlesBegun";

/// Counts the call in the account's window: "<start in milliseconds>:<calls>".
void KeepToRate(Call& call) {
    const std::vector<std::string> stored = Split(call.player.State(RateKey), ":");
    const auto number = [&](std::size_t field) {
        std::int64_t value = 0;
        if (stored.size() == 2) {
            std::from_chars(stored[field].data(), stored[field].data() + stored[field].size(), value);
        }
        return value;
    };
    const std::int64_t now = Clock::UtcNow().time_since_epoch().count();
    std::int64_t start = number(0);
    std::int64_t begun = number(1);
    if (now < start || now - start >= std::chrono::milliseconds{RateWindow}.count()) {
        start = now;
        begun = 0;
    }
    Require(begun < MostBegunInAWindow, BattleReason::TooOften);
    call.player.SetState(RateKey, fmt::format("{}:{}", start, begun + 1));
}

/// Each member takes up the aim that the set-up window gave it, one for each member, front first.
void Aim(std::vector<PendingBattle::Member>& party, const Parameter& field) {
    const std::vector<Parameter> aims = field.Split(',');
    Validate(aims.size() == party.size(), "each member takes one aim");
    for (std::size_t member = 0; member < party.size(); ++member) {
        party[member].character->temporaryTargeting =
            static_cast<Character::Targeting>(aims[member].Integer(0, Battle::AimCount - 1));
    }
}

/// "KIND/TARGET/PARTY", and "/AIMS" where the set-up window aimed the party; without them each member takes its own
/// aim. A new battle replaces the one pending.
Answer BeginBattle(Call& call) {
    KeepToRate(call);
    constexpr std::size_t PlainFields = 3;
    const std::vector<Parameter> fields = call.parameter.Split('/');
    Validate(fields.size() == PlainFields || fields.size() == PlainFields + 1,
             "a battle is begun with three or four fields");
    PendingBattle battle;
    Battle::Fixture& fixture = battle.fixture;
    fixture.kind = fields[0].Member<BattleType>();
    fixture.target = fields[1].Raw();
    battle.party = PartyOf(call, fields[2], fixture.kind);
    if (fields.size() > PlainFields) {
        Aim(battle.party, fields[PlainFields]);
    }

    switch (fixture.kind) {
        case BattleType::Stage:
            CheckStage(call, fixture.target);
            break;
        case BattleType::BossStage:
            CheckBoss(call, fixture.target);
            break;
        case BattleType::RaidBattle:
            CheckRaid(call, fixture.target);
            break;
        case BattleType::ArenaRival:
            CheckArenaRival(call, fixture.target);
            break;
        case BattleType::ArenaPvP:
            fixture.opponent = CheckArenaPvP(call, fixture.target);
            break;
        case BattleType::Labyrinth:
            fixture.mapLevel = CheckLabyrinth(call, fixture.target);
            break;
        case BattleType::Tower:
            Validate(fixture.target.empty(), "the tower has no target");
            break;
        default: {
            const Dungeon* dungeon = Battle::DungeonOf(fixture.kind);
            Validate(dungeon != nullptr, "no server function pays for this kind of battle");
            CheckDungeon(call, *dungeon, fixture.target);
        }
    }
    return FixBattle(call, std::move(battle));
}
SERVER_FUNCTION(BeginBattle);

}  // namespace
}  // namespace quorvane::server
