// Recorded fingerprints: fixed battles of each kind end with the figures written here, on every build. A change of the
// battle's arithmetic, or a compiler or a flag that rounds otherwise, shows here before a client and a back end part.
// Where a change of the rules means to change a battle, write down the new figures that it prints.
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "arena.hpp"
#include "battle/headless.hpp"
#include "battle/inputs.hpp"
#include "data/equipment.hpp"
#include "data/game.hpp"

namespace quorvane::Battle {
namespace {

using Race = Character::Race;
using Attack = Character::BasicAttackType;
using Aim = Character::Targeting;

/// Skills that mix the kinds of effect: damage of both kinds, lasting damage, healing, shields, stuns, buffs, curses.
const std::vector<std::string> SkillRows{
    "강타\t20\t2\t1\t타겟\t-\td-180/tdd-1/stun-1",         "화염구\t30\t3\t1\t모든적\tflame\tmd-90/tmdd-2/fir-2",
    "치료\t25\t2\t1\t체력비율낮은아군\t-\th-120/hper-5",   "보호막\t30\t4\t1\t모든아군\t-\tshield-20/defup-2",
    "저주\t15\t3\t1\t맨뒤적\t-\tmd-60/ared-2/evadown-2",   "독침\t10\t1\t1\t두번째적\t-\ttd-60/tdd-3/critdown-2",
    "격려\t20\t3\t1\t공마가장높은아군\t-\tatkup-40/aup-2",
};

// Filled by position in the teams below, so a field moved or inserted here changes what their
// braces mean. The default lets a build leave out its talents.
struct Build {
    int level;
    int stats;
    Race race;
    Attack attack;
    Aim aim;
    std::vector<std::string> skills;
    std::vector<Talent> talents = {};
};

// Starts from a plain character and overwrites what the build names, so whatever Build does not
// hold keeps its value from Plain. Every call gives a new character.
CharacterPtr Make(const Build& build, std::string name = {}) {
    CharacterPtr character = Plain(build.stats, std::move(name));
    character->level = build.level;
    character->race = build.race;
    character->basicAttack = build.attack;
    character->temporaryTargeting = build.aim;
    character->skills = build.skills;
    character->talentList = build.talents;
    return character;
}

/// A weapon and a ring, so that gear counts in the stats.
void Equip(Character& character, int strength) {
    // The figures grow in step with `strength`: at 3 the weapon has 120 attack and 75 magic
    // attack. Several factors carry fractions, which brings rounding into the recorded battle. Any
    // change to a factor alters the figures of the battles that use this gear.
    auto weapon = std::make_shared<Equipment>();
    weapon->type = Equipment::EquipType::Weapon;
    weapon->atk = 40 * strength;
    weapon->matk = 25 * strength;
    weapon->criticalHit = 3.5 * strength;
    weapon->accuracy = 2.25 * strength;
    character.weapon = weapon;
    auto ring = std::make_shared<Equipment>();
    ring->type = Equipment::EquipType::Ring;
    ring->maxHp = 300 * strength;
    ring->speed = 5 * strength;
    ring->evade = 1.5 * strength;
    ring->ccResist = 4.75 * strength;
    character.ring = ring;
}

// Four members who differ in race, basic attack and aim, so that one fight runs through many
// branches. A new party is built on every call, which is why the test can hand these characters
// over without copying them.
Wave Party() {
    return {
        Make({42, 60, Race::Human, Attack::NormalHit, Aim::Front, {"강타", "격려"}, {Talent::DoubleAttack15}}),
        Make({40, 55, Race::Elf, Attack::MagicHit, Aim::Back, {"화염구", "저주"}, {Talent::IncreaseSkillDamage15}}),
        Make({41, 50, Race::Dwarf, Attack::Heal, Aim::Front, {"치료", "보호막", "치유의 기도"}, {Talent::Endure}}),
        Make({39, 58, Race::DarkElf, Attack::LifeSteal, Aim::Second, {"독침", "자가 치유"}, {Talent::StartGauge10}}),
    };
}

// The second monster has 5 less in each stat and the third is one level higher: Monsters(36, 50)
// gives levels 36, 36 and 37 with stats 50, 45 and 50.
Wave Monsters(int level, int stats) {
    return {
        Make({level, stats, Race::Orc, Attack::NormalHit, Aim::Front, {"강타"}}, "오크 전사"),
        Make({level, stats - 5, Race::Devil, Attack::MagicHit, Aim::Back, {"화염구"}}, "악마 술사"),
        Make({level + 1, stats, Race::Undead, Attack::Shove, Aim::Second, {"독침", "자가 치유"}}, "해골 창병"),
    };
}

/// The defence team of another player: characters with gear and aims of their own.
Wave Defence() {
    Wave team{
        Make(
            {43, 57, Race::Dragon, Attack::NormalHit, Aim::Back, {"강타", "보호막"}, {Talent::ReceiveDamagedReduce30}}),
        Make({42, 54, Race::Human, Attack::MagicHit, Aim::Front, {"화염구", "격려"}}),
        Make({40, 52, Race::Elf, Attack::Heal, Aim::Front, {"치료", "치유의 기도"}}),
    };
    int strength = 1;
    // Gear grows with the position in the team: the first member gets strength 1, the third
    // strength 3. Reordering the team therefore changes the battle as well.
    for (const CharacterPtr& member : team) {
        Equip(*member, strength++);
    }
    return team;
}

// The fields down to `inputs` describe the battle to run, and the rest is what it must produce.
// The outcome is optional because a match can reach its time limit undecided.
struct Recorded {
    const char* name;
    BattleType type;
    std::vector<Wave> waves;
    std::uint64_t seed;
    Inputs inputs;
    std::optional<Outcome> outcome;
    std::uint32_t steps;
    int towerRecord;
    std::uint64_t fingerprint;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Recorded. Without it a failing case would be printed as raw bytes.
void PrintTo(const Recorded& recorded, std::ostream* out) {
    *out << recorded.name;
}

// The steps rise and all lie well before the battle's last step, 5708. An input after the end
// would not be applied, and the test rejects that.
const Inputs StageAims{{.step = 300, .command = Command::Aim, .value = 3},
                       {.step = 900, .command = Command::Aim, .value = 2},
                       {.step = 1500, .command = Command::Aim, .value = 1}};

// Built when the program starts, in the order of this file, so StageAims must stay above it. The
// designated initialisers have to follow the field order of Recorded. The tower's record joins
// floor and seconds as floor * 1000 + seconds, so 68003 stands for floor 68 and 3 seconds; the
// tower is given no waves.
const std::vector<Recorded> Battles{
    {.name = "StageWithAims",
     .type = BattleType::Stage,
     .waves = {Monsters(36, 50), Monsters(38, 52)},
     .seed = 0x5EED0001,
     .inputs = StageAims,
     .outcome = Outcome::Won,
     .steps = 5708,
     .towerRecord = 0,
     .fingerprint = 0x89968242C9E0FC56},
    {.name = "GoldDungeon",
     .type = BattleType::GoldDungeon,
     .waves = {{Make({42, 55, Race::None, Attack::NormalHit, Aim::Front, {"강타", "독침"}}, "거대 미믹[3")}},
     .seed = 0x5EED0002,
     .inputs = {{.step = 400, .command = Command::Aim, .value = 2}},
     .outcome = Outcome::Won,
     .steps = 1021,
     .towerRecord = 0,
     .fingerprint = 0xA8204E11E491E5D4},
    {.name = "Tower",
     .type = BattleType::Tower,
     .waves = {},
     .seed = 0x5EED0003,
     .inputs = {{.step = 120, .command = Command::Aim, .value = 2}},
     .outcome = Outcome::TowerEnded,
     .steps = 19346,
     .towerRecord = 68003,
     .fingerprint = 0xCAF20FA241071E53},
    {.name = "ArenaPlayerFight",
     .type = BattleType::ArenaPvP,
     .waves = {Defence()},
     .seed = 0x5EED0004,
     .inputs = {{.step = 600, .command = Command::Aim, .value = 3}},
     .outcome = Outcome::Won,
     .steps = 4762,
     .towerRecord = 0,
     .fingerprint = 0x7DBC2EEC50D84A2E},
};

class RecordedFingerprints : public Arena, public ::testing::WithParamInterface<Recorded> {
protected:
    // Runs after the Arena constructor and before the test body, so these rows take the place of
    // the table in use by the time the battle starts.
    RecordedFingerprints() { SetSkillTable(SkillRows); }
};

TEST_P(RecordedFingerprints, AFixedBattleEndsAsRecorded) {
    const Recorded& recorded = GetParam();
    // Copies, since a battle may change the characters that it is given.
    std::vector<Wave> waves;
    for (const Wave& wave : recorded.waves) {
        Wave& copy = waves.emplace_back();
        for (const CharacterPtr& member : wave) {
            // The copy is shallow: a copied character still points to the same weapon and ring as
            // the one in Battles.
            copy.push_back(std::make_shared<Character>(*member));
        }
    }
    // The battle depends on nothing but this match and the inputs, so a repeated run has to give
    // the same figures. The tables are passed by address and have to stay alive and unchanged
    // during the replay.
    Match match{.party = {},
                .waves = std::move(waves),
                .type = recorded.type,
                .timeLimit = 900,
                .seed = recorded.seed,
                .tables = &Game::tables};
    for (const CharacterPtr& member : Party()) {
        match.party.push_back({member});
    }
    const MatchResult result = Replay(match, recorded.inputs);
    // Laid out like the entries in Battles so that new figures can be carried over, except that
    // the outcome appears as a number, with -1 for none. The fingerprint is padded to 16 digits,
    // so leading zeros stay visible.
    const std::string figures = fmt::format(".outcome = {}, .steps = {}, .towerRecord = {}, .fingerprint = 0x{:016X}",
                                            result.outcome ? static_cast<int>(*result.outcome) : -1, result.steps,
                                            result.towerRecord, result.fingerprint);
    EXPECT_EQ(result.outcome, recorded.outcome) << figures;
    EXPECT_EQ(result.steps, recorded.steps) << figures;
    // Exact equality is right here, as both sides come from the same step count through the same
    // float division.
    EXPECT_EQ(result.seconds, static_cast<float>(recorded.steps) / StepsASecond);
    EXPECT_EQ(result.towerRecord, recorded.towerRecord) << figures;
    EXPECT_EQ(result.fingerprint, recorded.fingerprint) << figures;
    EXPECT_FALSE(result.inputsPastEnd) << "every input was applied";
}

// The lambda uses each battle's name as the suffix of its test. GoogleTest accepts only letters,
// digits and underscores there, and the names must be distinct.
INSTANTIATE_TEST_SUITE_P(Kinds, RecordedFingerprints, ::testing::ValuesIn(Battles),
                         [](const ::testing::TestParamInfo<Recorded>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvane::Battle
