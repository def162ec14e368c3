/*
 * Names the sounds as compile-time strings, which the battle code hands to `PlaySound` on the
 * view. Because the constants are inline and constexpr, every source file shares one definition
 * and `TimedEffect` tables can hold them as constants. The string is what reaches the view, so
 * changing it asks for another role, while renaming the constant does not.
 */
#pragma once

#include <string_view>

/// The sounds that the rules ask for, each by the name of its clip role.
namespace quorvane::Battle::Clip {

inline constexpr std::string_view CannotAct = "cannotAct";
inline constexpr std::string_view Cold = "cold";
inline constexpr std::string_view Cooldowning = "cooldowning";
inline constexpr std::string_view Damage = "damage";
inline constexpr std::string_view Downgrade = "downgrade";
inline constexpr std::string_view Energy = "energy";
inline constexpr std::string_view FlameTrail = "flameTrail";
inline constexpr std::string_view GaugeUp = "gaugeUp";
inline constexpr std::string_view Heal = "heal";
// Played when a stack of damage over time is added, and also after a skill delays its target's
// cooldowns.
inline constexpr std::string_view HitAndPoisonInput = "hitAndPoisonInput";
inline constexpr std::string_view HolyHit = "holyHit";
inline constexpr std::string_view Invisible = "invisible";
inline constexpr std::string_view Lose = "lose";
inline constexpr std::string_view Modifier = "modifier";
inline constexpr std::string_view MpBurn = "mpBurn";
inline constexpr std::string_view NextStage = "nextStage";
// Played once after a battler's ticks of one kind, not once per tick.
inline constexpr std::string_view Poison = "poison";
inline constexpr std::string_view Protect = "protect";
inline constexpr std::string_view Push = "push";
inline constexpr std::string_view RapidHeal = "rapidHeal";
inline constexpr std::string_view RecycleHeal = "recycleHeal";
inline constexpr std::string_view RequireMana = "requireMana";
inline constexpr std::string_view Resist = "resist";
inline constexpr std::string_view Run = "run";
inline constexpr std::string_view Shield = "shield";
inline constexpr std::string_view Summon = "summon";
inline constexpr std::string_view Taunt = "taunt";
inline constexpr std::string_view Upgrade = "upgrade";

}  // namespace quorvane::Battle::Clip
