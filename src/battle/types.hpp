#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace quorvane {

struct Battler;
using BattlerPtr = std::shared_ptr<Battler>;
/// One side from front to back, the acting order, or the targets of an action. Never holds a null entry.
using Battlers = std::vector<BattlerPtr>;

enum class BattleType : std::uint8_t {
    None,
    Stage,
    BossStage,
    Explore,
    ArenaRival,
    ArenaPvP,
    JewelDungeon,
    GoldDungeon,
    WitchDungeon,
    ExpDungeon,
    Tutorial,
    Labyrinth,
    Tower,
    RaidBattle,
    MonsterCastle,
};

namespace Battle {

enum class Who : std::uint8_t { None, Ally, Enemy, All };

/// A group of status effects.
enum class CcType : std::uint8_t { All, Buff, Debuff };

/// The controlling effect that a roll is made for.
enum class GreatCC : std::uint8_t { None, Stun, Silence, Taunt, SetCooldown, Daze, Confuse };

/// The element of a trail and of the spark where it lands.
enum class TrailEffect : std::uint8_t {
    None,
    Normal,
    Debuff,
    Frost,
    Flame,
    Wind,
    Holy,
    Nature,
    Lightning,
    Dark,
    Base,
    Poison,
};

/// The path of a trail.
enum class TrailType : std::uint8_t { Circle, Reverse, Straight };

/// How a battle ended.
enum class Outcome : std::uint8_t {
    /// The last wave is beaten (in an explore battle: any wave).
    Won,
    Lost,
    /// Both sides fell in the same turn.
    Drawn,
    Surrendered,
    /// The tower's time ran out or its last floor is beaten: `towerRecord` is final.
    TowerEnded,
    /// There was nobody to fight, so the battle never began.
    NoEnemy,
};

}  // namespace Battle
}  // namespace quorvane
