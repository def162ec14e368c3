/*
 * Converts talents between their stored text and the enum, rolls random ones and gives their
 * display texts. A roll picks a group, a kind and a size and adds them up to an enum number, so
 * the group list depends on the order of the members of Talent. Display texts are looked up in the
 * language table under the member's name.
 */
#include "data/talent.hpp"

#include <algorithm>

#include "data/chance.hpp"
#include "data/localize.hpp"

namespace quorvane {
namespace {

using enum Talent;

constexpr std::string_view NoTalentKey = "재능없음";

// The odds of a talent's sizes: one entry is picked, and 0 is the smallest size.
constexpr int OneSize[] = {0};
// Size 0 comes up twice in three rolls, size 1 once.
constexpr int TwoSizes[] = {0, 0, 1};
// Sizes 0, 1 and 2 come up three, two and one times in six.
constexpr int ThreeSizes[] = {0, 0, 0, 1, 1, 2};

/// A run of neighbouring talents: `kinds` equally likely kinds, each in as many sizes as its odds name.
struct TalentGroup {
    Talent first;
    int kinds = 1;
    // The largest size must stand last, because the roll reads the number of sizes from the last
    // entry.
    std::span<const int> sizeOdds = OneSize;
};

constexpr int ClassCount = 8;
constexpr int RaceCount = 8;
constexpr int PositionCount = 3;

/// Each group is equally likely.
constexpr TalentGroup Groups[] = {
    {WarriorSkillDamageUp10, ClassCount, TwoSizes},
    {InflictDamagedIncrease15},
    {ReceiveDamagedReduce30},
    {RecoveryDamagedAdd30},
    {NatureRecoveryAdd40},
    {NotApply7PercentSkillCooldown},
    {IncreaseBasicAttackDamage24, 1, TwoSizes},
    {IncreaseSkillDamage6, 1, TwoSizes},
    {Endure},
    {ReceiveTurnDamageReduce20},
    {DoubleAttack15, 1, TwoSizes},
    {StartGauge10},
    {RaceHumanAttackUp6, RaceCount},
    {RaceHumanMagicAttackUp6, RaceCount},
    {RaceHumanDefenseUp35, RaceCount},
    {RaceHumanMagicDefenseUp35, RaceCount},
    {SameRaceAttackUp3, 2},
    {SameRaceDefenseUp20, 2},
    {SpeedUp35FirstPosition, PositionCount, ThreeSizes},
    {Rage},
    {RecoveryPerAllyDie},
    {RecoveryPerTurn1, 1, TwoSizes},
    {Berserk},
    {FirstAttackDamage30, 1, TwoSizes},
    {ConsumeManaReduce10, 1, TwoSizes},
    {NotConsumeMana15},
    {RecoveryManaPerAttack},
    {RecoveryHpPerAttack},
    {ResistReductionGauge30, 1, TwoSizes},
};

// A piece that parses as an integer is taken as an enum number and is not tried as a name.
std::optional<Talent> ParseTalent(std::string_view piece) {
    const std::optional<int> number = TryParseInt(piece);
    return number ? EnumFromNumber<Talent>(*number) : ParseEnum<Talent>(Trim(piece));
}

}  // namespace

std::vector<Talent> ParseTalents(std::string_view talents) {
    std::vector<Talent> list;
    for (const std::string& piece : Split(talents, "/")) {
        if (const auto talent = ParseTalent(piece)) {
            list.push_back(*talent);
        }
    }
    return list;
}

std::string JoinTalents(std::span<const Talent> talents) {
    std::vector<std::string> names;
    for (const Talent talent : talents) {
        names.emplace_back(EnumName(talent));
    }
    return Join(names, "/");
}

// Experience talents do not add up: Exp5 with Exp15 gives 15, and a list without one gives 0.
int TalentExpPercent(std::span<const Talent> talents) {
    static constexpr int Percents[] = {5, 8, 10, 15, 25};
    int best = 0;
    for (const Talent talent : talents) {
        // Exp5 to Exp25 are the first five members of the enum, so their numbers 0 to 4 serve as
        // indices.
        if (talent <= Exp25) {
            best = std::max(best, Percents[static_cast<std::size_t>(talent)]);
        }
    }
    return best;
}

Talent Calculator::RandomTalent() {
    const TalentGroup& group = PickRandom(Groups);
    // The number of sizes is also the distance between two kinds. In the group of
    // SpeedUp35FirstPosition, kind 1 and size 2 lie 1 * 3 + 2 = 5 members on, at
    // SpeedUp80SecondPosition.
    const int sizes = group.sizeOdds.back() + 1;
    const int kind = GetRandom(0, group.kinds - 1);
    return static_cast<Talent>(static_cast<int>(group.first) + kind * sizes + PickRandom(group.sizeOdds));
}

std::string Calculator::RenderStringTalent(Talent talent) {
    const std::string_view name = EnumName(talent);
    return Localize::Get(name.empty() ? NoTalentKey : name);
}

// A negative number counts as an empty slot as well.
std::string Calculator::RenderTalentSlot(std::span<const Talent> talents, int number) {
    const bool filled = number >= 0 && number < std::ssize(talents);
    return filled ? RenderStringTalent(talents[static_cast<std::size_t>(number)]) : Localize::Get(NoTalentKey);
}

}  // namespace quorvane
