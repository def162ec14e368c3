// The scripted player's battles in every mode. The fights are the engine's; the rewards are the server's.

#include <algorithm>
#include <numeric>
#include <tuple>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/arena_rules.hpp"
#include "data/chance.hpp"
#include "data/dungeons.hpp"
#include "data/game.hpp"
#include "data/labyrinth_map.hpp"
#include "data/party_presets.hpp"
#include "data/stage_groups.hpp"
#include "data/unlock_contents.hpp"
#include "platform/random.hpp"
#include "support/playthrough/scripted_player.hpp"
#include "support/server/test_backend.hpp"

namespace quorvane::playthrough {
namespace {

/// After a lost stage the party farms the last cleared one this many times before it tries again.
constexpr int FarmingFights = 3;
// Each lost farming fight lowers farmStage_ by this much. A loss at stage 12 sends the next fight
// to 10, and a loss at stage 2 gives 0, which PlayStages clamps back to 1.
constexpr int FarmingStepDown = 2;
/// A mode that was lost today is not tried again until the next round of chores.
constexpr int LabyrinthFightsPerRound = 6;

// What PlayDungeons needs to run one dungeon. The dungeon is held by reference, so it must outlive
// the entry.
struct DungeonEntry {
    const Dungeon& dungeon;
    // Null means that the dungeon has no unlock check, so it must be tested before it is called.
    bool (*isUnlocked)(const PlayerData&, const Tables&);
    BattleType type;
    // Serves both as the label of use and as the key in lostToday_, so two entries must not share
    // it.
    std::string_view mode;
};

// PlayDungeons works through these in order, so the earlier ones have first call on the time that
// is left.
const std::array DungeonEntries{
    DungeonEntry{Dungeons::Exp, UnlockContents::CheckUnlockExpDungeon, BattleType::ExpDungeon, "experience dungeon"},
    DungeonEntry{Dungeons::Gold, UnlockContents::CheckUnlockGoldDungeon, BattleType::GoldDungeon, "gold dungeon"},
    DungeonEntry{Dungeons::Jewel, UnlockContents::CheckUnlockJewelDungeon, BattleType::JewelDungeon, "jewel dungeon"},
    DungeonEntry{Dungeons::Witch, nullptr, BattleType::WitchDungeon, "witch dungeon"},
};

}  // namespace

/// The classes in the order in which they join a party, which is also their order in it: the warrior in front.
constexpr std::array PartyClasses{Skill::Class::Warrior, Skill::Class::Hunter, Skill::Class::Holy,
                                  Skill::Class::Pyromancer, Skill::Class::Rogue};

/// One of each class by `PartyClasses`, the highest of a class, and then the highest of the rest.
std::vector<int> ScriptedPlayer::Party(std::size_t size) const {
    std::vector<int> indexes(data_.characters.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    // Sorts by class place, then by level from high to low, then by index so that ties come out
    // the same each time. A hunter of level 30 at index 4 gives (1, -30, 4) and precedes one of
    // level 20 at index 1. A class missing from PartyClasses gets the place after the last and
    // sorts behind the others.
    const auto rank = [&](int index) {
        const Character& member = *data_.characters[index];
        const auto place = std::ranges::find(PartyClasses, member.mainClass) - PartyClasses.begin();
        return std::tuple{place, -member.level, index};
    };
    std::ranges::sort(indexes, {}, rank);
    std::vector<int> party;
    // The indexes are already ranked, so the first member met of a class is its highest.
    for (const int index : indexes) {
        const auto sameClass = [&](int member) {
            return data_.characters[member]->mainClass == data_.characters[index]->mainClass;
        };
        if (party.size() < size && std::ranges::none_of(party, sameClass)) {
            party.push_back(index);
        }
    }
    // Free places are filled in rank order, class before level: a second warrior of level 5 comes
    // before a second hunter of level 40.
    for (const int index : indexes) {
        if (party.size() < size && std::ranges::count(party, index) == 0) {
            party.push_back(index);
        }
    }
    // The second pass appends at the end, which breaks the class order. With warriors 0 and 3,
    // hunter 1 and holy 2, the passes give 0,1,2,3 and this sort gives 0,3,1,2 when warrior 0 is
    // the higher.
    std::ranges::sort(party, {}, rank);
    return party;
}

std::string ScriptedPlayer::PartyText(const std::vector<int>& party) const {
    return fmt::format("{}", fmt::join(party, ","));
}

// Notes a loss under the name that the caller also passes to MayTry, so both must use the same
// spelling.
bool ScriptedPlayer::Won(const Battle::MatchResult& result, const std::string& battle) {
    if (!result.Won()) {
        lostToday_.insert(battle);
    }
    return result.Won();
}

bool ScriptedPlayer::PlayStage(int stage) {
    const std::vector<int> party = Party(MaxStagePartySize);
    const std::string code = std::to_string(stage);
    if (!Fight(party, BattleType::Stage, code).Won()) {
        return false;
    }
    // The claim names the same party that fought, so the party is chosen once above. The reload
    // must follow the claim, because PlayStages reads clearedStage right after a win.
    Claim("AfterBattleGetExp", fmt::format("{}/{}/{}/False", stage, PartyText(party), stage));
    Used("stages");
    Reload();
    return true;
}

void ScriptedPlayer::PlayStages() {
    const int next = data_.clearedStage + 1;
    const bool isLast = next >= Game::stageDB.LineSize();
    // With three farming fights the cycle is four calls long. A loss at count 0 makes it 1, three
    // farming calls raise it to 4, and 4 % 4 == 0 tries the next stage again. Only a win there
    // resets the count.
    if (!isLast && stageLosses_ % (FarmingFights + 1) == 0) {
        if (PlayStage(next)) {
            stageLosses_ = 0;
            farmStage_ = data_.clearedStage;
        } else {
            ++stageLosses_;
        }
        return;
    }
    // The inner max keeps the upper bound at 1 or more when no stage is cleared, since std::clamp
    // needs its low bound not to exceed its high one.
    farmStage_ = std::clamp(farmStage_, 1, std::max(data_.clearedStage, 1));
    if (!PlayStage(farmStage_)) {
        farmStage_ -= FarmingStepDown;
    }
    // Farming counts towards the next try whether it was won or lost. Past the last stage there is
    // no try to wait for, so the count stays as it is.
    if (!isLast) {
        ++stageLosses_;
    }
}

/// The next boss when it is open, then repeats of the highest for the bounty tickets.
void ScriptedPlayer::PlayBosses() {
    const BossStage& bosses = Game::bossStageDB;
    const std::vector<int> party = Party(MaxStagePartySize);
    // False covers both a boss that may not be tried and a lost fight. MayTry comes first so that
    // no fight is started against a boss that is already ruled out.
    const auto fight = [&](int boss) {
        const std::string name = fmt::format("boss {}", boss);
        if (!MayTry(name) || !Won(Fight(party, BattleType::BossStage, std::to_string(boss)), name)) {
            return false;
        }
        Claim("AfterBossBattle", fmt::format("{}/{}/False", boss, PartyText(party)));
        Used("boss stages");
        Reload();
        return true;
    };
    const int next = data_.clearedBoss + 1;
    if (next < bosses.LineSize() && bosses.GetRequireClearStage(next) <= data_.clearedStage) {
        fight(next);
    }
    // The fight is the last condition and does the work of the loop, so the body is empty. Each
    // win reloads the tickets and clearedBoss, so a boss beaten just above is the one repeated
    // here, and the first loss ends the loop.
    while (HasTime() && data_.clearedBoss > 0 && data_.bountyTicket > 0 &&
           UnlockContents::CheckUnlockBounty(data_, Game::tables) && fight(data_.clearedBoss)) {
    }
}

void ScriptedPlayer::PlayRaids() {
    if (!UnlockContents::CheckUnlockRaid(data_, Game::tables)) {
        return;
    }
    for (int raid = 1; raid <= OfferedRaidRows(data_) && raid < Game::raidStageDB.LineSize() && HasTime(); ++raid) {
        const std::string code = std::to_string(raid);
        const std::string name = "raid " + code;
        // Raids already cleared are passed over, and a lost one does not stop the later ones from
        // being tried.
        if (std::ranges::count(data_.clearedRaid, code) == 0 && MayTry(name) &&
            Won(Fight(Party(MaxPartySize), BattleType::RaidBattle, code), name)) {
            Claim("ClearRaid", code);
            Used("raids");
            Reload();
        }
    }
}

void ScriptedPlayer::PlayDungeons() {
    for (const DungeonEntry& entry : DungeonEntries) {
        if (entry.isUnlocked != nullptr && !entry.isUnlocked(data_, Game::tables)) {
            continue;
        }
        const std::string name(entry.mode);
        // Aims one level above the highest cleared until a loss there is noted, then falls back to
        // the cleared level. With level 4 cleared it gives 5, and after a loss 4. With none
        // cleared a loss gives 0, which ends the loop below.
        const auto levelToTry = [&] {
            const int cleared = data_.*entry.dungeon.cleared;
            return MayTry(name) ? std::min(cleared + 1, Dungeon::MaxLevel) : cleared;
        };
        int level = levelToTry();
        while (HasTime() && level > 0 && Count(entry.dungeon.ticket) > 0 &&
               Dungeons::Fee(level, Game::tables) <= data_.money) {
            Wave enemies;
            for (const std::string& enemy : entry.dungeon.Enemies(level)) {
                enemies.push_back(EnemyDB::GetData(enemy));
            }
            // The claim reports the level of the first enemy, so a wave must hold at least one.
            const int enemyLevel = enemies.front()->level;
            if (!Fight(Party(MaxPartySize), entry.type, std::to_string(level)).Won()) {
                // A loss on a level that was cleared before leaves nothing lower to fall back on,
                // so this dungeon is left.
                if (level <= data_.*entry.dungeon.cleared) {
                    break;
                }
                lostToday_.insert(name);
                level = levelToTry();
                continue;
            }
            const Dungeons::Check check = Dungeons::CheckOf(level, Game::tables);
            Claim(entry.dungeon.rewardFunction, fmt::format("{}/{}/{}/{}", level, check.code, check.word, enemyLevel));
            Used(name);
            Reload();
            // Computed after the reload, so that a newly cleared level moves the aim up by one.
            level = levelToTry();
        }
    }
}

void ScriptedPlayer::PlayLabyrinth() {
    if (!UnlockContents::CheckUnlockLabyrinth(data_, Game::tables)) {
        return;
    }
    for (int fight = 0; fight < LabyrinthFightsPerRound && HasTime() && data_.labyrinthKey > 0; ++fight) {
        LabyrinthMap map(data_, Game::tables);
        if (data_.labyBossPosition.empty() || map.IsAnyBossBeaten() || !map.Entrance()) {
            Call("ResetLabyrinth", "0");
            Reload();
            // The map was built from the data before the reload, so it is built again after each
            // call that changes the labyrinth.
            map = LabyrinthMap(data_, Game::tables);
        }
        if (!map.IsPlaced()) {
            Call("SetLabyrinthPosition", map.Entrance()->Text());
            Reload();
            map = LabyrinthMap(data_, Game::tables);
        }
        // The nearest cells first, and a boss only when nothing else is left in reach.
        std::optional<LabyrinthCell> target;
        // One above the boss level, so that a boss cell can still be chosen. The strict comparison
        // below keeps the first of equal cells, row by row.
        int targetLevel = MapLevel::Boss + 1;
        for (int y = 0; y < map.Rows(); ++y) {
            for (int x = 0; x < map.Columns(); ++x) {
                const LabyrinthCell cell{x, y};
                const std::optional<int> level = map.MapLevelOf(cell);
                if (level && !map.IsExplored(cell) && map.IsWithinReach(cell) && *level < targetLevel) {
                    target = cell;
                    targetLevel = *level;
                }
            }
        }
        if (!target) {
            return;
        }
        // The key goes before the fight, whatever its result, so the reload below also runs after
        // a loss and the loop sees the keys that remain.
        Call("ReduceLabyrinthKey");
        if (Fight(Party(MaxPartySize), BattleType::Labyrinth, target->Text()).Won()) {
            Claim("MoveLabyrinth", target->Text());
            Used("labyrinth");
        }
        Reload();
    }
}

void ScriptedPlayer::PlayArena() {
    if (!UnlockContents::CheckUnlockArena(data_, Game::tables)) {
        return;
    }
    const std::vector<int> party = Party(MaxPartySize);
    std::vector<std::string> ids;
    for (const int index : party) {
        ids.push_back(data_.characters[index]->id);
    }
    // The defence is saved by character ids, while the fights take roster indexes.
    if (Call("SaveDefenseDeck", fmt::format("{}", fmt::join(ids, ",")))) {
        Used("arena defence");
    }
    Reload();
    // Rivals while they fall, then other players.
    bool rivalsHold = data_.clearedArenaRival >= Arena::RivalCount;
    while (HasTime() && data_.arenaKey > 0) {
        if (rivalsHold) {
            // Without an opponent no key is spent, so going on would repeat this loop with the
            // same keys.
            if (!FightOpponent(party)) {
                return;
            }
        } else {
            rivalsHold = !FightRival(party);
        }
    }
}

bool ScriptedPlayer::FightRival(const std::vector<int>& party) {
    const int rival = data_.clearedArenaRival;
    Call("ReduceArenaKey");
    const bool won = Fight(party, BattleType::ArenaRival, std::to_string(rival)).Won();
    if (won) {
        Claim("VictoryArenaRival", std::to_string(rival));
        Used("arena rivals");
    }
    Reload();
    // Collects rewards until the server refuses one.
    while (Call("GetArenaRivalReward")) {
        Reload();
    }
    return won;
}

/// One of the players beside this one on the ladder, and false when there is none.
bool ScriptedPlayer::FightOpponent(const std::vector<int>& party) {
    constexpr int Neighbours = 10;
    std::vector<std::string> opponents;
    for (const LeaderboardEntry& entry :
         client_.Ask(request::GetLeaderboardAroundPlayer{std::string(ArenaLeaderboard), Neighbours})) {
        if (entry.accountId != client_.AccountId()) {
            opponents.push_back(entry.accountId);
        }
    }
    // Checked before the key is spent.
    if (opponents.empty()) {
        return false;
    }
    const std::string opponent = GameRandom().Pick(opponents);
    Call("ReduceArenaPvPKey", opponent);
    if (Fight(party, BattleType::ArenaPvP, opponent).Won()) {
        Claim("VictoryPvPArena", opponent);
        Used("arena fights");
    }
    Reload();
    // True means that a fight took place, even a lost one, so PlayArena goes on while keys last.
    return true;
}

/// One climb a day.
void ScriptedPlayer::PlayTower() {
    if (towerDay_ == day_ || !UnlockContents::CheckUnlockTower(data_, Game::tables)) {
        return;
    }
    // Set before the fight, so that a climb without a record also uses up the day.
    towerDay_ = day_;
    if (const int record = Fight(Party(MaxPartySize), BattleType::Tower).towerRecord; record > 0) {
        Claim("ResultTower", std::to_string(record));
        Used("tower");
        Reload();
    }
}

}  // namespace quorvane::playthrough
