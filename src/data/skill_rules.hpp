#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/skill.hpp"

/// Which skills a player can learn, when, and for how much. A skill's tier is the class points that it needs.
namespace quorvane::SkillRules {

/// Also the most points that a class takes.
inline constexpr int TopTier = 5;
/// In how many classes a character may hold points.
inline constexpr int MostClasses = 2;

/// The codes of the skills that characters can learn, in table order.
std::vector<std::string> PlayerSkills(const Tables& tables = GameTables());
/// In gold; beyond reach for a skill of no tier.
int GetSkillPrice(const Skill& skill);

bool IsClassOpen(Skill::Class skillClass, const PlayerData& player = CurrentPlayer(),
                 const Tables& tables = GameTables());
/// A tier opens for the whole roster when any character reaches this level.
int TierUnlockLevel(int tier, const Tables& tables = GameTables());
bool IsTierOpen(int tier, const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());
bool IsOpen(const Skill& skill, const PlayerData& player = CurrentPlayer(), const Tables& tables = GameTables());

bool IsTopTier(const Skill& skill);
/// A character made with a creation stone may equip one top-tier skill, and any other none.
int MostTopTierSkills(const Character& character);
/// How many of the skills are of the top tier. An unknown code counts for none.
int CountTopTierSkills(std::span<const std::string> codes, const Tables& tables = GameTables());

bool HasLearned(const Character& character, const Skill& skill);
bool IsUsing(const Character& character, const Skill& skill);

}  // namespace quorvane::SkillRules
