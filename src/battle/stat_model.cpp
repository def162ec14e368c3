// How a character's record becomes a battler's combat stats.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "battle/arithmetic.hpp"
#include "battle/battler.hpp"
#include "battle/state.hpp"
#include "data/data_error.hpp"
#include "data/equipment_rules.hpp"
#include "data/face_inven.hpp"
#include "data/strings.hpp"

namespace quorvane {
namespace {

using Battle::PercentOf;
using Battle::Raised;
using Battle::Scaled;
using Battle::Sum;
using Calculator::Truncate;
using Grade = Character::MonsterGrade;

constexpr int WholeBattle = 9999;

/// What a portrait of grade 1 to 5 adds to every base stat.
constexpr std::array FrameGradeAllStat{0, 2, 5, 12, 30};

// What each level of awakening, from 0, adds.
using ByAwakening = std::array<int, Character::MaxAwaken + 1>;
// Each entry is the whole bonus at that level, not a step on top of the lower ones: level 4 gives
// 35 in total.
constexpr ByAwakening AwakenAllStat{0, 0, 10, 10, 35};
constexpr ByAwakening AwakenHp{0, 500, 500, 1500, 3500};
constexpr ByAwakening AwakenDealAmplify{0, 0, 0, 5, 10};

// The two percents are shares of the battler's own stat that are added to it. The other fields are
// plain points.
struct RaceTraits {
    int hpPercent = 0;
    int attackPercent = 0;
    int speed = 0;
    double evade = 0;
    double accuracy = 0;
    double criticalHit = 0;
    double criticalDamage = 0;
};

/// In the order of the races.
constexpr std::array<RaceTraits, 9> Races{{
    {},                                                 // None
    {.hpPercent = 2, .attackPercent = 1, .speed = 10},  // Human
    {.speed = 30, .evade = 1},                          // Elf
    {.hpPercent = 4, .attackPercent = 1},               // Orc
    {.attackPercent = 1, .criticalHit = 4},             // DarkElf
    {.hpPercent = 2, .accuracy = 5},                    // Dwarf
    {.attackPercent = 3},                               // Devil
    {.hpPercent = 4, .criticalDamage = 5},              // Dragon
    {},                                                 // Undead
}};

/// What any awakening adds for the main class.
struct ClassBonus {
    // All of these are fixed amounts that do not grow with further levels of awakening.
    int maxHp = 0;
    int atk = 0;
    int matk = 0;
    int def = 0;
    int mdef = 0;
    double accuracy = 0;
    double ccResist = 0;
};

/// In the order of the classes.
constexpr std::array<ClassBonus, 10> ClassBonuses{{
    {},                // None
    {.maxHp = 350},    // Warrior
    {.atk = 30},       // Rogue
    {.accuracy = 10},  // Hunter
    {.mdef = 15},      // Pyromancer
    {.mdef = 15},      // Cryomancer
    {.def = 15},       // Enhancer
    {.matk = 30},      // Curse
    {.ccResist = 12},  // Holy
    {},                // ForMonster
}};

/// A word of a monster's special data, and what it does for a boss.
struct BossTrait {
    std::string_view word;
    // Receives the whole item, not just the word, so that it can read the amount behind the colon.
    void (*apply)(Battler& boss, std::string_view item);
};

// Expects a word, a colon and a number, as in "회피:15", which gives 15. An item without a colon
// throws, so a bad row in the data stops the setup instead of passing as zero.
int AmountOf(std::string_view item) {
    const std::vector<std::string> pieces = Split(item, ":");
    if (pieces.size() < 2) {
        throw DataError("A monster's special stat has no amount: " + std::string(item));
    }
    return ParseInt(pieces[1]);
}

template <int Battler::* Stat>
void AddWhole(Battler& boss, std::string_view item) {
    boss.*Stat = Sum(boss.*Stat, AmountOf(item));
}

// The counterpart of AddWhole for stats kept as double, which are added to directly.
template <double Battler::* Stat>
void AddPoints(Battler& boss, std::string_view item) {
    boss.*Stat += AmountOf(item);
}

// The item is not read, so an immunity needs no amount behind its word.
template <int Battler::* Immunity>
void Immunize(Battler& boss, std::string_view /*item*/) {
    boss.*Immunity = WholeBattle;
}

/// The first word that an item contains decides, so the longer of two alike comes first.
constexpr std::array BossTraits{
    BossTrait{"효저", AddPoints<&Battler::ccResist>},
    BossTrait{"효적", AddPoints<&Battler::ccHit>},
    BossTrait{"마법방어", AddWhole<&Battler::mdefPercent>},
    BossTrait{"방어", AddWhole<&Battler::defPercent>},
    BossTrait{"회피", AddPoints<&Battler::evade>},
    BossTrait{"스턴면역", Immunize<&Battler::immuneStun>},
    BossTrait{"기절면역", Immunize<&Battler::immuneStun>},
    BossTrait{"침묵면역", Immunize<&Battler::immuneSilence>},
    BossTrait{"혼란면역", Immunize<&Battler::immuneConfuse>},
    BossTrait{"도발면역", Immunize<&Battler::immuneTaunt>},
};

/// A chest's HP as a multiple of the party's highest attack.
constexpr std::array<std::pair<std::string_view, int>, 4> Chests{{
    {"궤짝", 15},
    {"빛나는 궤짝", 25},
    {"강철 궤짝", 40},
    {"빛나는 황금 궤짝", 40},
}};

/// The pieces that a character wears.
class Gear {
public:
    // Empty slots are left out, so the sums need no test for null.
    explicit Gear(const Character& character) {
        for (const Equipment::EquipType slot : AllSlots) {
            if (const EquipmentPtr& piece = character.Slot(slot)) {
                pieces_.push_back(piece.get());
            }
        }
    }

    /// The sum of one field over all pieces.
    template <typename Field>
    [[nodiscard]] double CalculateAttribute(Field field) const {
        // Adds in double whatever the type of the field, and leaves rounding to the caller. A
        // character without gear gets 0.
        double sum = 0;
        for (const Equipment* piece : pieces_) {
            sum += static_cast<double>(piece->*field);
        }
        return sum;
    }

private:
    // Borrowed, not owned: the character must keep its equipment for as long as the Gear object is
    // in use. SetStatus keeps to this by making one for a single run.
    std::vector<const Equipment*> pieces_;
};

int AwakenBonus(const ByAwakening& bonuses, const Character& character) {
    // A negative level turns into a huge index here, so it fails the range test like a level that
    // is too high, and both give no bonus.
    const auto level = static_cast<std::size_t>(character.awaken);
    return level < bonuses.size() ? bonuses.at(level) : 0;
}

/// The grade of a portrait's frame, which its file name tells. Reading the name takes long beside the rest of the
/// stats, which are made several times in every battle, so each thread keeps the grades that it has read.
int FrameGradeOf(const std::string& face) {
    constexpr std::size_t MostKept = 4096;
    // One map for each thread, so no lock is needed.
    thread_local StringMap<int> grades;
    if (const auto found = grades.find(face); found != grades.end()) {
        return found->second;
    }
    const int grade = Calculator::GetFaceFrameColorLevelGrade(face);
    // Caps the memory in use. Once the map is full, known names are still answered from it, while
    // new ones are read again on each call.
    if (grades.size() < MostKept) {
        grades.emplace(face, grade);
    }
    return grade;
}

void SetItemStats(Battler& battler, const Gear& gear) {
    const int frameGrade = FrameGradeOf(battler.faceReal);
    // The grade must be 1 to 5, as at() throws for anything else. Grade 4 with awakening 2 gives
    // 12 + 10 = 22, and that same bonus goes into all six stats.
    const int bonus =
        AwakenBonus(AwakenAllStat, battler) + FrameGradeAllStat.at(static_cast<std::size_t>(frameGrade - 1));
    battler.itemSTR = Sum(bonus, Truncate(gear.CalculateAttribute(&Equipment::strength)));
    battler.itemDEX = Sum(bonus, Truncate(gear.CalculateAttribute(&Equipment::dexterity)));
    battler.itemINT = Sum(bonus, Truncate(gear.CalculateAttribute(&Equipment::intelligence)));
    battler.itemCON = Sum(bonus, Truncate(gear.CalculateAttribute(&Equipment::constitution)));
    battler.itemWIS = Sum(bonus, Truncate(gear.CalculateAttribute(&Equipment::wisdom)));
    battler.itemLUK = Sum(bonus, Truncate(gear.CalculateAttribute(&Equipment::luck)));
}

/// The level and the base stats with their bonuses. The formulas are in single precision and keep their order.
struct Totals {
    float level, strength, dexterity, intelligence, constitution, wisdom, luck;
};

// Reads the item stats, so SetItemStats must have run before.
Totals TotalsOf(const Battler& battler) {
    const auto total = [](int base, int bonus) { return static_cast<float>(Sum(base, bonus)); };
    return {.level = static_cast<float>(battler.level),
            .strength = total(battler.strength, battler.itemSTR),
            .dexterity = total(battler.dexterity, battler.itemDEX),
            .intelligence = total(battler.intelligence, battler.itemINT),
            .constitution = total(battler.constitution, battler.itemCON),
            .wisdom = total(battler.wisdom, battler.itemWIS),
            .luck = total(battler.luck, battler.itemLUK)};
}

double Wide(float value) {
    return static_cast<double>(value);
}

void SetPools(Battler& battler, const Gear& gear, const Totals& stats) {
    const double level = Wide(stats.level);
    // The sum is truncated once, at the end. At level 10 with constitution 20, strength 15 and no
    // gear it is 500 + 30 + 550 + 45 = 1125.
    battler.maxHp = Truncate(gear.CalculateAttribute(&Equipment::maxHp) + 25 * Wide(stats.constitution) +
                             2 * Wide(stats.strength) + 55 * level + 45);
    battler.maxMp = Truncate(gear.CalculateAttribute(&Equipment::maxMp) + 6 * Wide(stats.intelligence) +
                             25 * Wide(stats.wisdom) + 4 * level + 6);
    // At level 10 with dexterity 20, luck 10 and no gear: 60 + 10 + 50 + 245 = 365.
    battler.speed = Truncate(gear.CalculateAttribute(&Equipment::speed) + 3 * Wide(stats.dexterity) + Wide(stats.luck) +
                             5 * level + 245);
}

void SetAttack(Battler& battler, const Gear& gear, const Totals& stats) {
    // Goes into physical and magical attack alike, so the first two jewels raise both.
    const int shared = 65 + Calculator::JewelMainStatAtkOrMAtk(battler.jewel1.get()) +
                       Calculator::JewelMainStatAtkOrMAtk(battler.jewel2.get());
    const float byLevel = 5 * stats.level + 10;
    // Truncated on its own before gear is added, so its fraction never combines with one from the
    // gear. At level 10 with strength 20, dexterity 10 and luck 10 it is 88 + 60 + 11 + 12 = 171;
    // the fixed 65 then makes 236 before gear and jewels.
    const int physical = Truncate(4.4F * stats.strength + byLevel + 1.1F * stats.dexterity + 1.2F * stats.luck);
    const int magical = Truncate(4.4F * stats.intelligence + byLevel + stats.wisdom + 1.2F * stats.luck);
    battler.atk = Truncate(gear.CalculateAttribute(&Equipment::atk) + gear.CalculateAttribute(&Equipment::addAtk) +
                           shared + physical);
    battler.matk = Truncate(gear.CalculateAttribute(&Equipment::matk) + gear.CalculateAttribute(&Equipment::addMAtk) +
                            shared + magical);
    battler.dealAmplification = Truncate(gear.CalculateAttribute(&Equipment::dealAmplification));
}

void SetDefense(Battler& battler, const Gear& gear) {
    // The percents start from 50 and 45 even without gear, whereas the flat values below come from
    // gear alone.
    battler.defPercent = Truncate(gear.CalculateAttribute(&Equipment::defPercent) + 50);
    battler.mdefPercent = Truncate(gear.CalculateAttribute(&Equipment::mdefPercent) + 45);
    battler.def = Truncate(gear.CalculateAttribute(&Equipment::def));
    battler.mdef = Truncate(gear.CalculateAttribute(&Equipment::mdef));
}

void SetRates(Battler& battler, const Gear& gear, const Totals& stats) {
    using Calculator::JewelMainStatCcHitOrCcResist;
    using Calculator::JewelMainStatCriticalHitOrCriticalResist;
    // Counts the levels above the first, so a battler of level 1 gains nothing from these terms.
    const float gained = stats.level - 1;
    const float critical = 0.35F * stats.luck + 5 + 0.2F * stats.dexterity + 0.06F * stats.strength + 0.35F * gained;
    const float resist = 0.03F * stats.constitution + 0.2F * stats.dexterity + 0.35F * stats.luck + 0.35F * gained;
    // Only the part from the level is truncated; a fraction from the gear stays. Level 13 gives
    // 0.4 * 12 + 1 = 5.8, which counts as 5, and by the same rule 102 for accuracy.
    battler.evade = gear.CalculateAttribute(&Equipment::evade) + Truncate(0.4F * gained + 1);
    battler.accuracy = gear.CalculateAttribute(&Equipment::accuracy) + Truncate(0.4F * gained + 98);
    // Here gear, stats and jewel are added first and truncated together, so their fractions can
    // make up a whole point.
    battler.criticalHit = Truncate(gear.CalculateAttribute(&Equipment::criticalHit) + Wide(critical) +
                                   JewelMainStatCriticalHitOrCriticalResist(battler.jewel5.get()));
    battler.criticalResist = Truncate(gear.CalculateAttribute(&Equipment::criticalResist) + Wide(resist) +
                                      JewelMainStatCriticalHitOrCriticalResist(battler.jewel6.get()));
    battler.criticalDamage = gear.CalculateAttribute(&Equipment::criticalDamage) + 150;
    battler.ccHit = gear.CalculateAttribute(&Equipment::ccHit) + JewelMainStatCcHitOrCcResist(battler.jewel3.get());
    battler.ccResist =
        gear.CalculateAttribute(&Equipment::ccResist) + JewelMainStatCcHitOrCcResist(battler.jewel4.get());
    battler.healCriticalHit = gear.CalculateAttribute(&Equipment::healCriticalHit);
    battler.healCriticalDamage = gear.CalculateAttribute(&Equipment::healCriticalDamage) + 150;
}

void ApplyAwakening(Battler& battler) {
    battler.maxHp = Sum(battler.maxHp, AwakenBonus(AwakenHp, battler));
    battler.dealAmplification = Sum(battler.dealAmplification, AwakenBonus(AwakenDealAmplify, battler));
}

// The percents are the new size of the stat, not the change: 110 turns speed 300 into 330, and 98
// turns attack 200 into 196.
void SetPace(Battler& battler, int speedPercent, int attackPercent) {
    battler.speed = PercentOf(battler.speed, speedPercent);
    battler.atk = PercentOf(battler.atk, attackPercent);
    battler.matk = PercentOf(battler.matk, attackPercent);
}

void ApplyHabits(Battler& battler) {
    constexpr int SlowingStepPercent = 2;
    if (battler.tendency == Character::Tendency::Haste) {
        SetPace(battler, 110, 98);
        battler.accuracy -= 2;
        battler.criticalResist = Truncate(battler.criticalResist * 95 / 100);
    } else if (battler.tendency == Character::Tendency::Composure) {
        SetPace(battler, 94, 103);
        battler.criticalHit += 10;
    }
    // The cast drops the fraction, so 3.7 counts as three steps and leaves 94 percent of the
    // speed. This comes after the tendency and therefore reduces the speed that the tendency has
    // already changed.
    if (const int steps = static_cast<int>(battler.lowSpeeding); steps > 0) {
        battler.speed = PercentOf(battler.speed, 100 - (steps * SlowingStepPercent));
    }
}

void ApplyRace(Battler& battler) {
    // The race is used directly as an index, so the table must keep the order of the enum; a value
    // beyond it throws.
    const RaceTraits& race = Races.at(static_cast<std::size_t>(battler.race));
    // Unlike in SetPace, the percent is what gets added: an Orc's 4 turns 1000 HP into 1040.
    battler.maxHp = Sum(battler.maxHp, PercentOf(battler.maxHp, race.hpPercent));
    battler.atk = Sum(battler.atk, PercentOf(battler.atk, race.attackPercent));
    battler.matk = Sum(battler.matk, PercentOf(battler.matk, race.attackPercent));
    battler.speed = Sum(battler.speed, race.speed);
    battler.evade += race.evade;
    battler.accuracy += race.accuracy;
    battler.criticalHit += race.criticalHit;
    battler.criticalDamage += race.criticalDamage;
}

void ApplyMonsterGrade(Battler& battler) {
    switch (battler.monsterGrade) {
        case Grade::NormalMonster:
            // Whole-number division drops the remainder, so 1001 HP becomes 500.
            battler.maxHp /= 2;
            break;
        case Grade::Weak:
            battler.maxHp /= 3;
            battler.atk /= 2;
            battler.matk /= 2;
            battler.speed = Sum(battler.speed, -20);
            break;
        case Grade::Elite:
            battler.maxHp = Scaled(battler.maxHp, 1.2F);
            break;
        case Grade::Named:
            battler.maxHp = Scaled(battler.maxHp, 2.5F);
            break;
        case Grade::Boss:
            // Multiplies everything gathered so far, awakening and race included. Repeated runs do
            // not compound, because SetPools assigns maxHp anew each time.
            battler.maxHp = Scaled(battler.maxHp, 4);
            break;
        default:
            break;
    }
}

void ApplySpecialData(Battler& battler) {
    for (const std::string& item : SplitNonEmpty(battler.monsterSpecialData, ",")) {
        // "마법방어:20" also contains "방어"; it raises mdefPercent only because the longer word is
        // found first.
        const auto* trait =
            std::ranges::find_if(BossTraits, [&item](const BossTrait& known) { return Contains(item, known.word); });
        // Traits are for bosses alone, whereas the talents below are given to a battler of any
        // grade.
        if (trait != BossTraits.end() && battler.monsterGrade == Grade::Boss) {
            trait->apply(battler, item);
        }
        const std::optional<Talent> talent = ParseEnum<Talent>(item);
        // The comparison relies on the order of the enum: talents listed before
        // WarriorSkillDamageUp10 are not accepted from this data. The list is not emptied between
        // runs of SetStatus, so without the test for HasTalent each run would add the same talent
        // again.
        if (talent && *talent >= Talent::WarriorSkillDamageUp10 && !battler.HasTalent(*talent)) {
            battler.talentList.push_back(*talent);
        }
    }
}

void SizeChest(Battler& battler) {
    // Zero is taken to mean that the highest attack has not been worked out yet, so it is
    // requested before the loop reads it.
    if (Battle::state.allyMaxAtk == 0) {
        Battle::GetAllyMaxAtkOrMatk();
    }
    for (const auto& [name, multiple] : Chests) {
        // The whole name has to match, so the plain "궤짝" does not catch the longer names that
        // contain it.
        if (!battler.isAlly && battler.name == name) {
            // Replaces the HP instead of scaling it, which discards what level, race and grade
            // gave. A highest attack of 500 gives a chest with multiple 40 a maximum of 20000. The
            // product is formed in 64 bits because it can exceed an int before Saturated receives
            // it.
            battler.maxHp = Battle::Saturated(std::int64_t{Battle::state.allyMaxAtk} * multiple);
            battler.SetHp(battler.maxHp);
        }
    }
}

/// Each level wears down one thing, in a cycle of four: HP, HP, attack, speed.
void ApplyExhaustion(Battler& battler) {
    // Starts at 1, since a level of 0 would count as a multiple of four and cost speed. An
    // exhaustion of 6 lowers HP at levels 1, 2, 5 and 6, attack at 3 and speed at 4. Each step
    // works on the result of the one before.
    for (int level = 1; level <= battler.exploreExhaust; ++level) {
        if (level % 4 == 0) {
            battler.speed = Raised(battler.speed, -1);
        } else if (level % 4 == 3) {
            battler.atk = Raised(battler.atk, -2);
            battler.matk = Raised(battler.matk, -2);
        } else {
            battler.maxHp = Raised(battler.maxHp, -1);
        }
    }
}

void ApplyClassBonus(Battler& battler) {
    // Any level from 1 upwards earns the full bonus, and a battler without awakening gets none.
    if (battler.awaken < 1) {
        return;
    }
    const ClassBonus& bonus = ClassBonuses.at(static_cast<std::size_t>(battler.mainClass));
    battler.maxHp = Sum(battler.maxHp, bonus.maxHp);
    battler.atk = Sum(battler.atk, bonus.atk);
    battler.matk = Sum(battler.matk, bonus.matk);
    battler.def = Sum(battler.def, bonus.def);
    battler.mdef = Sum(battler.mdef, bonus.mdef);
    battler.accuracy += bonus.accuracy;
    battler.ccResist += bonus.ccResist;
}

}  // namespace

void Battler::SetStatus() {
    // Leaves every stat as it is, for battlers whose values are set by other means.
    if (isDontSetStatus) {
        return;
    }
    const Gear gear(*this);
    // Comes first because the totals on the next line include the item stats that it writes.
    SetItemStats(*this, gear);
    const Totals stats = TotalsOf(*this);
    SetPools(*this, gear, stats);
    SetAttack(*this, gear, stats);
    SetDefense(*this, gear);
    SetRates(*this, gear, stats);

    // The order decides the result, since fixed amounts and factors alternate. An Orc Warrior boss
    // with 1000 HP from SetPools and awakening 1 goes to 1500, by race to 1560, by grade to 6240
    // and by class to 6590. Were the class bonus added before the grade, its 350 points would be
    // multiplied by four as well.
    ApplyAwakening(*this);
    ApplyHabits(*this);
    ApplyRace(*this);
    ApplyMonsterGrade(*this);
    ApplySpecialData(*this);
    // Must follow the grade and race, or those would scale the HP that is fixed here for a chest.
    SizeChest(*this);
    ApplyExhaustion(*this);
    ApplyClassBonus(*this);
}

// Only empties the slots. Stats that came from the gear stay until SetStatus computes them again.
void Battler::ClearEquipment() {
    for (const Equipment::EquipType slot : AllSlots) {
        Slot(slot) = nullptr;
    }
}

}  // namespace quorvane
