/*
 * Builds the enemy waves of a battle from its fixture, and gives client and back end common forms
 * to compare. WavesOf chooses a source by battle kind: a stage table, the rival table, copies of
 * the opponent's team, the labyrinth generator or a dungeon's enemy list. PartyDigest hashes the
 * party before the fight, and ShownOf turns the result after it into a short text. Since the two
 * sides compare the results, a change to code formats, the order of draws or the hashing has to
 * reach both together.
 */
#include "battle/fixture.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/dungeons.hpp"
#include "data/enemy_db.hpp"
#include "data/json_mapping.hpp"
#include "data/labyrinth_enemies.hpp"
#include "data/numbers.hpp"
#include "data/player_data.hpp"
#include "data/stage_tables.hpp"
#include "platform/cipher.hpp"
#include "platform/random.hpp"

namespace quorvane {
namespace {

constexpr auto BattleTypeNames = std::to_array<std::string_view>({
    "None",
    "Stage",
    "BossStage",
    "Explore",
    "ArenaRival",
    "ArenaPvP",
    "JewelDungeon",
    "GoldDungeon",
    "WitchDungeon",
    "ExpDungeon",
    "Tutorial",
    "Labyrinth",
    "Tower",
    "RaidBattle",
    "MonsterCastle",
});

constexpr int RivalTeamSize = 5;
constexpr int OnceAwakenedLevel = 20;
constexpr int TwiceAwakenedLevel = 30;
constexpr int HelperSkillCount = 5;
/// A name that a fight replaces with one drawn by chance.
constexpr std::string_view AnonymousName = "rn:1";
/// Keeps the draws of the waves apart from those of the fight, which start from the same seed.
constexpr std::uint64_t WaveSalt = 0x9E37'79B9'7F4A'7C15;

// Works on its own copy, so the caller's list keeps its null slots. ArenaRivalTeam relies on this:
// it inspects the members that are there, yet returns the team with its gaps.
Wave Present(Wave wave) {
    std::erase(wave, nullptr);
    return wave;
}

/// Lets the table rules, which draw from this thread's GameRandom(), draw from the seed for as long as it lives.
class SeededDraws {
public:
    explicit SeededDraws(std::uint64_t seed) : source_(seed ^ WaveSalt), override_(&source_) {}

private:
    // Must stay declared before the override, which receives its address: members are built in
    // this order and destroyed in reverse, so the source outlives the override.
    Random source_;
    GameRandomOverride override_;
};

// Checks the code first, so an unknown one gives no waves and the table is never asked for it.
std::vector<Wave> NamedWaves(const NamedBattleTable& table, const std::string& code, const Tables& tables) {
    return table.HasCode(code) ? table.GetBossStageMonsterData(code, tables) : std::vector<Wave>{};
}

Wave DungeonEnemies(const Dungeon& dungeon, std::string_view target, const Tables& tables) {
    Wave wave;
    // A target that is not a number counts as level 0.
    for (const std::string& key : dungeon.Enemies(TryParseInt(target).value_or(0))) {
        wave.push_back(EnemyDB::GetData(key, false, tables));
    }
    return Present(wave);
}

/// Copies, so that the fight's changes never reach the list that they were taken from.
Wave CopiesOf(const Wave& team) {
    Wave copies;
    for (const CharacterPtr& member : team) {
        if (member) {
            copies.push_back(Calculator::DeepCopy(*member));
        }
    }
    return copies;
}

}  // namespace

EnumNames MemberNames(BattleType /*type*/) {
    return BattleTypeNames;
}

namespace Battle {

std::vector<Wave> WavesOf(const Fixture& fixture, const Tables& tables) {
    // Lives until the return value has been built, so the draws made in every case below come from
    // the seed. Making it later, or in a narrower scope, would let a draw depend on the thread's
    // earlier ones.
    const SeededDraws draws(fixture.seed);
    switch (fixture.kind) {
        case BattleType::Stage:
            return tables.stageDB.HasCode(fixture.target) ? tables.stageDB.GetStageMonsterData(fixture.target, tables)
                                                          : std::vector<Wave>{};
        case BattleType::BossStage:
            return NamedWaves(tables.bossStageDB, fixture.target, tables);
        case BattleType::RaidBattle:
            return NamedWaves(tables.raidStageDB, fixture.target, tables);
        case BattleType::ArenaRival: {
            const std::optional<int> rival = TryParseInt(fixture.target);
            // Gives one wave in either case: a target that is not a number yields a single empty
            // wave, while an unknown stage code yields no wave at all.
            return {rival ? Present(ArenaRivalTeam(*rival, tables)) : Wave{}};
        }
        case BattleType::ArenaPvP: {
            // Another player's characters fight under names drawn for the fight, as the arena's list shows none.
            Wave team = CopiesOf(fixture.opponent);
            for (const CharacterPtr& member : team) {
                member->name = AnonymousName;
            }
            return {team};
        }
        case BattleType::Labyrinth:
            return {Calculator::LabyrinthEnemies(fixture.mapLevel, tables)};
        // The four dungeon kinds leave the switch here and are found by DungeonOf below. The kinds
        // that it does not know either, such as the tower, end with no waves.
        default:
            break;
    }
    if (const Dungeon* dungeon = DungeonOf(fixture.kind)) {
        return {DungeonEnemies(*dungeon, fixture.target, tables)};
    }
    return {};
}

// The fingerprint is written in lower-case hexadecimal without padding: a win with fingerprint 255
// reads "won/ff". A match without an outcome reads "unended", and a tower's end carries its
// record, as in "tower:12/ff".
std::string ShownOf(const MatchResult& result) {
    std::string outcome = "unended";
    if (result.outcome) {
        switch (*result.outcome) {
            case Outcome::Won:
                outcome = "won";
                break;
            case Outcome::Lost:
                outcome = "lost";
                break;
            case Outcome::Drawn:
                outcome = "drawn";
                break;
            case Outcome::Surrendered:
                outcome = "surrendered";
                break;
            case Outcome::TowerEnded:
                outcome = fmt::format("tower:{}", result.towerRecord);
                break;
            case Outcome::NoEnemy:
                outcome = "noEnemy";
                break;
        }
    }
    return fmt::format("{}/{:x}", outcome, result.fingerprint);
}

Wave ArenaRivalTeam(int rivalNumber, const Tables& tables) {
    Wave team;
    for (int slot = 1; slot <= RivalTeamSize; ++slot) {
        // Rival numbers count from 0 and slots from 1, so rival 0 owns "ar1-1" to "ar1-5" and
        // rival 2 owns "ar1-11" to "ar1-15".
        const std::string code = fmt::format("ar1-{}", (rivalNumber * RivalTeamSize) + slot);
        team.push_back(tables.enemyDB.SearchCode(code) == 0 ? nullptr : EnemyDB::GetDataCode(code, tables));
    }
    const Wave members = Present(team);
    // The first member present sets the awakening of the whole team: level 20 to 29 gives 1, level
    // 30 and up gives 2, and below 20 the members keep what the table gave them.
    const int level = members.empty() ? 0 : members.front()->level;
    if (level >= OnceAwakenedLevel) {
        for (const CharacterPtr& member : members) {
            member->awaken = level >= TwiceAwakenedLevel ? 2 : 1;
        }
    }
    // Shares its characters with `members`, so the awakening set above shows here too.
    return team;
}

Wave DefenceTeamOf(const PlayerData& player) {
    // A copy, because the fallback below writes into it and the player's saved deck must stay as
    // it is.
    auto deck = player.arenaDefenseDeck;
    if (std::ranges::all_of(deck, &std::string::empty) && !player.characters.empty()) {
        deck.front() = player.characters.front()->id;
    }
    Wave team;
    for (const std::string& id : deck) {
        team.push_back(id.empty() ? nullptr : player.FindCharacter(id));
    }
    return team;
}

const Dungeon* DungeonOf(BattleType kind) {
    switch (kind) {
        case BattleType::JewelDungeon:
            return &Dungeons::Jewel;
        case BattleType::GoldDungeon:
            return &Dungeons::Gold;
        case BattleType::WitchDungeon:
            return &Dungeons::Witch;
        case BattleType::ExpDungeon:
            return &Dungeons::Exp;
        default:
            return nullptr;
    }
}

void PartyDigester::Add(std::string_view characterJson, Character::Targeting aim) {
    const auto add = [this](std::string_view text) {
        for (const char letter : text) {
            // The cast matters where char is signed: a byte such as 0xE9 would otherwise be
            // widened as a negative number and flip the upper bits of the digest, so platforms
            // would disagree. The product wraps at 64 bits, as FNV-1a expects.
            digest_ = (digest_ ^ static_cast<unsigned char>(letter)) * Prime;
        }
    };
    add(characterJson);
    add(std::to_string(static_cast<int>(aim)));
}

// Every member must be non-null. The order counts, so the same characters in other places give
// another digest.
std::uint64_t PartyDigest(std::span<const CharacterPtr> party) {
    PartyDigester digest;
    for (const CharacterPtr& member : party) {
        digest.Add(ToJson(*member).dump(), member->temporaryTargeting);
    }
    return digest.Value();
}

std::optional<Wave> ReadDefence(std::string_view text, const Tables& tables) {
    const std::optional<std::string> bytes = Cipher::FromBase64(text);
    // Parsing is told not to throw. Text that is not Base64 leaves a null value and malformed JSON
    // a discarded one; neither is an array, so one check below turns both away.
    const nlohmann::json slots = bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json();
    if (!slots.is_array()) {
        return std::nullopt;
    }
    Wave team;
    // A single defender that cannot be read rejects the whole team, rather than leaving a gap that
    // would pass for an empty slot.
    try {
        for (const nlohmann::json& defender : slots) {
            team.push_back(defender.is_null() ? nullptr : ReadCharacter(defender, tables));
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return team;
}

CharacterPtr DungeonHelper(std::string_view id, const Tables& tables) {
    for (const std::string_view prefix : {"helper1", "helper2"}) {
        const auto text = [&](std::string_view field) -> const std::string& {
            return tables.variousDataDB.GetData(fmt::format("{}{}", prefix, field));
        };
        // An empty id is refused before the comparison, as it would otherwise match a helper whose
        // code is blank in the table.
        if (id.empty() || text("Code2") != id) {
            continue;
        }
        const auto number = [&](std::string_view field) { return ParseInt(text(field)); };
        auto helper = std::make_shared<Character>();
        helper->id = std::string(id);
        helper->level = number("Level");
        helper->strength = number("STR");
        helper->dexterity = number("DEX");
        helper->intelligence = number("INT");
        helper->constitution = number("CON");
        helper->wisdom = number("WIS");
        helper->luck = number("LUK");
        helper->awaken = number("Awaken");
        helper->face = helper->faceReal = text("Face");
        for (int slot = 1; slot <= HelperSkillCount; ++slot) {
            // Keys are built from prefix and field, so the third skill of the first helper is read
            // from "helper1DungeonSkill3".
            helper->skills.push_back(text(fmt::format("DungeonSkill{}", slot)));
        }
        // Copied only after the loop, when all five skills are in the list.
        helper->usableSkills = helper->skills;
        helper->isCreateStone = true;
        return helper;
    }
    return nullptr;
}

}  // namespace Battle
}  // namespace quorvane
