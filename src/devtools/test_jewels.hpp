#pragma once

#include <cstdint>
#include <span>

#include "data/character.hpp"
#include "devtools/dev_settings.hpp"

/// The jewels of generated battlers, and the check that refuses the weakest of them.
namespace quorvane::Battle {

/// The stats that test jewels carry.
enum class StatType : std::uint8_t {
    MaxHp,
    MaxMp,
    Atk,
    Matk,
    DefPercent,
    MdefPercent,
    Evade,
    Accuracy,
    CriticalHit,
    CriticalResist,
    CriticalDamage,
    Speed,
    CcHit,
    CcResist,
    HealCriticalHit,
    HealCriticalDamage,
};

inline constexpr int JewelSockets = 6;

/// The stats that each socket may carry, socket 1 first.
std::span<const StatType> JewelPool(int socket);

/// The value of a stat in a jewel, and its sum over the six sockets, where an empty socket counts 0.
double JewelStat(const Equipment& jewel, StatType stat);
double JewelSum(const Character& character, StatType stat);

/// A new jewel whose stats at those positions of the pool (from 1) hold the most that one jewel can carry.
EquipmentPtr GetJewel(std::span<const StatType> pool, std::span<const int> positions);
/// Adds the stat's greatest upgrade roll to the jewel, twice when `doubled`.
EquipmentPtr JewelUpgradeMaxValue(EquipmentPtr jewel, StatType stat, bool doubled);

/// Fits jewels by the mode. `physical` comes from the class draw and counts only with `uniformlyClassAndAtkType`.
void GiveTestJewels(Character& character, TestJewel mode, bool physical, bool uniformlyClassAndAtkType);

/// How many of the six signs of weakness the character shows.
int WeaknessScore(const Character& character);
/// Whether the generator should throw the character away and draw again.
bool IsTooWeak(const Character& character);

}  // namespace quorvane::Battle
