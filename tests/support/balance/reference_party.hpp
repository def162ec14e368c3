#pragma once

#include <string_view>
#include <vector>

#include "data/character.hpp"

/// The players that the content is tuned against, built from content/tables/sources and the game's tables.
namespace quorvane::balance {

/// How far a player has come. Jewels, talents and portraits are left out: they are the player's margin.
struct Standing {
    int level = 1;
    int gearGrade = 0;  // 0 wears nothing
    int gearUpgrade = 0;
    int awaken = 0;
    int skillTier = 1;
};

/// The standing intended at the end of a stage group; a new player's for a group below 1.
Standing StandingAfterGroup(int group);

/// That level, with what the last group finished by then has provided.
Standing StandingAtLevel(int level);

/// Spends a character's free stat points as its class's role shares them out: each goes to the stat that is furthest
/// below its share.
void InvestStatPoints(Character& character);

/// A class's usual skills, best first, and the lines of its gear (`sources/builds.tsv`).
std::vector<std::string> BuildSkills(Skill::Class skillClass);
std::vector<std::string> BuildGear(Skill::Class skillClass);

/// A character of one class with its usual stats, gear and skills.
CharacterPtr MakeAdventurer(Skill::Class skillClass, const Standing& standing);

/// A warrior in front of `size - 1` others. Successive variants go through all the classes.
Wave MakeParty(const Standing& standing, int size, int variant);

/// Three characters of random classes, each with random skills of its class.
Wave MakeRandomTeam(const Standing& standing);

}  // namespace quorvane::balance
