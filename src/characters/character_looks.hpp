#pragma once

// How the character windows show a character's level, race, talents and skills.

#include <cstdint>
#include <string>

#include "data/character.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/node.hpp"

namespace quorvane {

/// The share of its level that a character has filled, from 0 to 1, and that as a whole percentage.
float ExpFill(int level, std::int64_t exp);
std::int64_t ExpPercent(int level, std::int64_t exp);

Sprite RaceEmblem(Character::Race race);
std::string RaceTrait(Character::Race race);

/// Fills a <skill-sample>.
void ShowSkillSample(Node sample, const SkillPtr& skill);

/// Writes a talent slot, counted from 0, into the field, which it returns: the talent, or the level that opens it.
Node RenderTalent(const Character& character, int slot, Node textField);

}  // namespace quorvane
