#pragma once

#include <cstdint>
#include <string>

#include "data/character.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/node.hpp"

namespace quorvane {

struct Battler;

/// What the files behind the character windows share with each other.
namespace SetCharacterData {

/// Throws while there is no current character.
Character& Current();
/// Marks the current character as unsaved and redraws it.
void Edited();

// The parts of `RenderData`. `battler` is the current character as it would enter a battle.
void SetCharacterButtonColor();
void RenderStats();
void RenderBattleSettings(int speed);
void RenderSheet(const Battler& battler, int speed);
void RenderName();

void SelectedCharacterEffect();
/// Takes the stats as they are now for what the undo button restores.
void RememberStats();
/// Tells the undo button that the character as it is now has been sent to the server.
void RememberAsSaved();
void CancelRename();

}  // namespace SetCharacterData

namespace FruitsPanel {

void SettingPanel(const Character& character);

}  // namespace FruitsPanel

/// Shows `count` copies of a list's hidden first child, as the children from 1 on. Copies are kept for the next time.
void ShowEntries(Node content, std::size_t count);

/// Puts the "Chosen" frame on the child at that place and takes it off the others.
void MarkChosen(Node choices, int index);

/// "held / price", with the price in red when that is more.
std::string PriceText(std::int64_t held, std::int64_t price);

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
