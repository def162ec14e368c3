/*
 * Puts generated jewels on a test character and judges whether a character is too weak.
 * GiveTestJewels chooses the way the sockets are filled; stats are read and written through the
 * Stats table, which ties a StatType to its Equipment field and limits. Sockets count from 1 to 6,
 * each with its own pool of stats. Positions in a pool count from 1 in FullJewels and GetJewel,
 * but from 0 in UpgradedJewels. JewelSum adds up the six sockets, and WeaknessScore and IsTooWeak
 * build on those sums.
 */
#include "devtools/test_jewels.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "data/various_data.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"

namespace quorvane::Battle {
namespace {

using enum StatType;
using Field = std::variant<int Equipment::*, double Equipment::*>;

struct StatRow {
    StatType stat;
    Field field;
    /// The most that one jewel carries.
    double jewelMax;
    /// The key of the greatest upgrade roll, which is read anew for every jewel.
    const char* upgradeKey;
};

// Evade and Accuracy are single-precision values.
const std::array<StatRow, 16> Stats{{
    {MaxHp, &Equipment::maxHp, 700, "jhpmax"},
    {MaxMp, &Equipment::maxMp, 700, "jmpmax"},
    {Atk, &Equipment::atk, 280, "jatkmax"},
    {Matk, &Equipment::matk, 280, "jmatkmax"},
    {DefPercent, &Equipment::defPercent, 56, "jdefmax"},
    {MdefPercent, &Equipment::mdefPercent, 56, "jmdefmax"},
    {Evade, &Equipment::evade, static_cast<double>(9.1F), "jevademax"},
    {Accuracy, &Equipment::accuracy, static_cast<double>(9.1F), "jaccuracymax"},
    {CriticalHit, &Equipment::criticalHit, 49, "jcriticalhitmax"},
    {CriticalResist, &Equipment::criticalResist, 49, "jcriticalresistmax"},
    {CriticalDamage, &Equipment::criticalDamage, 49, "jcriticaldamagemax"},
    {Speed, &Equipment::speed, 70, "jspeedmax"},
    {CcHit, &Equipment::ccHit, 49, "jeffecthitmax"},
    {CcResist, &Equipment::ccResist, 49, "jeffectresistmax"},
    {HealCriticalHit, &Equipment::healCriticalHit, 35, "jhealcriticalhitmax"},
    {HealCriticalDamage, &Equipment::healCriticalDamage, 35, "jhealcriticaldamagemax"},
}};

/// The six-jewel totals by their code, from 1.
struct Total {
    StatType stat;
    double value;
};
// MaxHp's 2100 is three jewels of 700, as three of the six pools hold MaxHp. A code is the index
// plus 1, so code 3 means Atk with 840. The two heal stats have no total here.
const std::array<Total, 14> SixJewelTotals{{
    {MaxHp, 2100},
    {MaxMp, 2100},
    {Atk, 840},
    {Matk, 840},
    {Evade, static_cast<double>(25.2F)},
    {Accuracy, static_cast<double>(27.3F)},
    {CriticalHit, 147},
    {CriticalResist, 147},
    {Speed, 210},
    {DefPercent, 168},
    {MdefPercent, 168},
    {CriticalDamage, 147},
    {CcHit, 147},
    {CcResist, 147},
}};

// One pool for each socket, in socket order. At least four stats of a pool must escape refusal, or
// DrawPositions would never finish. Sockets 1, 3 and 5 hold both attack stats among 8, which
// leaves 7 when one is refused.
const std::array<std::vector<StatType>, JewelSockets> Pools{{
    {MaxMp, Atk, Matk, CriticalHit, DefPercent, MdefPercent, CriticalDamage, HealCriticalHit},
    {MaxHp, CriticalResist, Speed, CcHit, CcResist, HealCriticalHit, HealCriticalDamage, Evade, Accuracy},
    {MaxMp, Atk, Matk, Evade, Accuracy, CriticalHit, HealCriticalDamage, DefPercent},
    {MaxHp, CriticalResist, DefPercent, MdefPercent, CriticalDamage, CcHit, CcResist, HealCriticalHit},
    {MaxMp, Atk, Matk, CriticalHit, Speed, HealCriticalHit, HealCriticalDamage, MdefPercent},
    {MaxHp, Evade, Accuracy, CriticalResist, CcHit, CcResist, HealCriticalDamage, CriticalDamage},
}};

constexpr int PositionsPerJewel = 4;
constexpr int UpgradePicks = 5;
/// Past this many draws the six codes of RandomStatFull are taken as they come.
constexpr int StatDrawPatience = 1500;

// Uses the enum value as the index, so the rows of Stats must stand in the order of StatType; a
// swapped row would quietly read and write another stat's field.
const StatRow& RowOf(StatType stat) {
    return Stats.at(static_cast<std::size_t>(stat));
}

// Replaces the old value and does not add to it. For an int field the cast cuts off the fraction.
void Set(Equipment& jewel, StatType stat, double value) {
    std::visit(
        [&](auto member) {
            using Value = std::remove_reference_t<decltype(jewel.*member)>;
            jewel.*member = static_cast<Value>(value);
        },
        RowOf(stat).field);
}

// An int stat is parsed with stoi, so a text of "12.7" would give 12; a double stat keeps its
// fraction. Text that does not begin with a number throws.
double UpgradeRoll(StatType stat) {
    const std::string& text = Calculator::GetVariousData(RowOf(stat).upgradeKey);
    return std::holds_alternative<int Equipment::*>(RowOf(stat).field) ? std::stoi(text) : std::stod(text);
}

// Relies on the six jewel types having consecutive values: socket 3 gets Jewel1 + 2.
EquipmentPtr NewJewel(int socket) {
    auto jewel = std::make_shared<Equipment>();
    jewel->type = static_cast<Equipment::EquipType>(static_cast<int>(Equipment::EquipType::Jewel1) + socket - 1);
    return jewel;
}

EquipmentPtr& Socket(Character& character, int socket) {
    return character.Slot(
        static_cast<Equipment::EquipType>(static_cast<int>(Equipment::EquipType::Jewel1) + socket - 1));
}

/// Four different positions of a pool, drawn from `first` to `first` + size - 1, none of them refused.
template <class Refuse>
std::vector<int> DrawPositions(std::size_t poolSize, int first, Refuse refuse) {
    std::vector<int> positions;
    while (positions.size() < PositionsPerJewel) {
        const int position = GameRandom().Between(first, first + static_cast<int>(poolSize) - 1);
        if (std::ranges::find(positions, position) == positions.end() && !refuse(position)) {
            positions.push_back(position);
        }
    }
    return positions;
}

// The totals all go into the one jewel of socket 1; the other sockets keep what they hold.
void FullStatJewel(Character& character) {
    const EquipmentPtr jewel = NewJewel(1);
    for (const Total& total : SixJewelTotals) {
        Set(*jewel, total.stat, total.value);
    }
    character.jewel1 = jewel;
}

void RandomStatFullJewel(Character& character) {
    std::vector<int> codes;
    for (int draws = 0; codes.size() < JewelSockets;) {
        ++draws;
        if (draws == StatDrawPatience) {
            Log::Developer("1500회 넘어버림");
        }
        const int code = GameRandom().Between(1, static_cast<int>(SixJewelTotals.size()));
        // Draw 1500 still refuses a repeat; from draw 1501 on, repeats are taken. A repeated code
        // sets the same total again, so the jewel ends up with fewer stats, not with a doubled
        // one.
        if (draws > StatDrawPatience || std::ranges::find(codes, code) == codes.end()) {
            codes.push_back(code);
        }
    }
    const EquipmentPtr jewel = NewJewel(1);
    for (const int code : codes) {
        const Total& total = SixJewelTotals.at(static_cast<std::size_t>(code) - 1);
        Set(*jewel, total.stat, total.value);
    }
    character.jewel1 = jewel;
}

void FullJewels(Character& character, bool physical, bool uniformlyClassAndAtkType) {
    for (int socket = 1; socket <= JewelSockets; ++socket) {
        const std::span<const StatType> pool = JewelPool(socket);
        // For a physical character in socket 1, position 3 is Matk and is refused, while position
        // 2, Atk, is allowed. Without the uniform setting nothing is refused.
        const auto wrongAttack = [&](int position) {
            const StatType stat = pool[static_cast<std::size_t>(position) - 1];
            return uniformlyClassAndAtkType && ((stat == Atk && !physical) || (stat == Matk && physical));
        };
        const std::vector<int> positions = DrawPositions(pool.size(), 1, wrongAttack);
        EquipmentPtr jewel = GetJewel(pool, positions);
        // GetJewel does not set the type, so it is taken from a new jewel of this socket.
        jewel->type = NewJewel(socket)->type;
        Socket(character, socket) = std::move(jewel);
    }
}

void UpgradedJewels(Character& character) {
    std::array<std::vector<int>, JewelSockets> chosen;
    for (int socket = 1; socket <= JewelSockets; ++socket) {
        chosen.at(socket - 1) = DrawPositions(JewelPool(socket).size(), 0, [](int) { return false; });
    }
    std::array<std::array<int, UpgradePicks>, JewelSockets> picks{};
    for (auto& socketPicks : picks) {
        for (int& pick : socketPicks) {
            pick = GameRandom().Between(0, PositionsPerJewel - 1);
        }
    }
    for (int socket = 1; socket <= JewelSockets; ++socket) {
        const std::span<const StatType> pool = JewelPool(socket);
        const std::vector<int>& positions = chosen.at(socket - 1);
        EquipmentPtr jewel = NewJewel(socket);
        for (const int position : positions) {
            // Each chosen stat gets one roll first. The five picks, which may repeat, then add to
            // them, and the last counts twice: a stat picked all five times ends at 1 + 4 + 2 = 7
            // rolls, an unpicked one at 1.
            jewel = JewelUpgradeMaxValue(jewel, pool[static_cast<std::size_t>(position)], false);
        }
        for (int pick = 0; pick < UpgradePicks; ++pick) {
            const int position = positions.at(static_cast<std::size_t>(picks.at(socket - 1).at(pick)));
            jewel = JewelUpgradeMaxValue(jewel, pool[static_cast<std::size_t>(position)], pick == UpgradePicks - 1);
        }
        Socket(character, socket) = jewel;
    }
}

}  // namespace

// A socket outside 1 to 6 makes `at` throw; 0 wraps to a huge index. The span refers to the
// constant table, so it outlives the call.
std::span<const StatType> JewelPool(int socket) {
    return Pools.at(static_cast<std::size_t>(socket) - 1);
}

double JewelStat(const Equipment& jewel, StatType stat) {
    return std::visit([&](auto member) { return static_cast<double>(jewel.*member); }, RowOf(stat).field);
}

double JewelSum(const Character& character, StatType stat) {
    // The stats of jewels are single-precision values, and so are their sums.
    float sum = 0;
    for (const EquipmentPtr& jewel :
         {character.jewel1, character.jewel2, character.jewel3, character.jewel4, character.jewel5, character.jewel6}) {
        sum += jewel ? static_cast<float>(JewelStat(*jewel, stat)) : 0;
    }
    return static_cast<double>(sum);
}

// Positions must lie between 1 and the pool's size, as the index is not checked.
EquipmentPtr GetJewel(std::span<const StatType> pool, std::span<const int> positions) {
    auto jewel = std::make_shared<Equipment>();
    for (const int position : positions) {
        const StatType stat = pool[static_cast<std::size_t>(position) - 1];
        Set(*jewel, stat, RowOf(stat).jewelMax);
    }
    return jewel;
}

// Changes the very jewel it is given and returns the same pointer, so other holders of that jewel
// see the raise too.
EquipmentPtr JewelUpgradeMaxValue(EquipmentPtr jewel, StatType stat, bool doubled) {
    const double roll = UpgradeRoll(stat) * (doubled ? 2 : 1);
    Set(*jewel, stat, JewelStat(*jewel, stat) + roll);
    return jewel;
}

void GiveTestJewels(Character& character, TestJewel mode, bool physical, bool uniformlyClassAndAtkType) {
    switch (mode) {
        // Jewels that the character already wears stay on.
        case TestJewel::NoJewel:
            return;
        case TestJewel::FullStat:
            return FullStatJewel(character);
        case TestJewel::RandomStatFull:
            return RandomStatFullJewel(character);
        case TestJewel::FullJewel:
            return FullJewels(character, physical, uniformlyClassAndAtkType);
        case TestJewel::RandomMaxUpgradeAndDoubleUp:
            return UpgradedJewels(character);
    }
}

int WeaknessScore(const Character& character) {
    constexpr int FrailConstitution = 21;
    // One jewel's Evade of 9.1F still counts as a sign; two, about 18.2, do not. A MaxHp sum of
    // exactly 600 counts, a DefPercent sum of exactly 85 does not. Without jewels five signs hold,
    // and a constitution below 21 makes six.
    const std::array signs{
        character.constitution < FrailConstitution, JewelSum(character, MaxHp) <= 600,
        JewelSum(character, DefPercent) < 85,       JewelSum(character, MdefPercent) < 85,
        JewelSum(character, CriticalResist) <= 48,  JewelSum(character, Evade) < static_cast<double>(9.2F),
    };
    return static_cast<int>(std::ranges::count(signs, true));
}

bool IsTooWeak(const Character& character) {
    constexpr int AcceptedScore = 2;
    constexpr int RefusedScore = 3;
    constexpr int LowAttack = 280;
    constexpr int MostHolyForWeak = 3;
    const int score = WeaknessScore(character);
    if (score <= AcceptedScore) {
        return false;
    }
    if (score == RefusedScore) {
        return true;
    }
    // Only scores from 4 to 6 get here. Both attack sums must be at most 280, so a single Atk
    // jewel of 280 is still low and two are not.
    const bool lowAttack = JewelSum(character, Atk) <= LowAttack && JewelSum(character, Matk) <= LowAttack;
    return lowAttack || (character.holy >= 1 && character.holy <= MostHolyForWeak);
}

}  // namespace quorvane::Battle
