#pragma once

#include <string>
#include <utility>

#include "data/character.hpp"

namespace quorvane::Calculator {

int GetRemainStatPoint(const Character& character);
int GetInvestSkillPointCount(const Character& character);
int GetRemainSkillPoint(const Character& character);
/// The next level that brings a skill point; 0 when none does.
int NextSkillPointLevel(const Character& character);
/// How many skills may be equipped, and the next level at which that rises (0 when it no longer does).
int MaxSkillCount(const Character& character);
int NextIncreaseMaxSkillCountLevel(const Character& character);

/// Each of these checks answers true when the data is INVALID.
bool CheckBasicAttackHeal(const Character& character);
bool CheckStatIntegrity(const Character& character);
bool CheckMainClassIntegrity(const Character& character);
bool CheckSkillPointIntegrity(const Character& character);
bool CheckSkillCountIntegrity(const Character& character);
bool CheckUseSkillIntegrity(const Character& character, const Tables& tables = GameTables());
/// Resets whatever fails a check, as the client does to every character that it loads.
void ApplyIntegrityResets(Character& character, const Tables& tables = GameTables());

int GetCharactersHighestLevel(const PlayerData& player = CurrentPlayer());
int GetCharactersOverLevelCount(int level, const PlayerData& player = CurrentPlayer());
int GetCharactersOverLevelCount(int level, Skill::Class mainClass, const PlayerData& player = CurrentPlayer());

/// The classes that a character shows (client only). Without class points they come from `GetMonsterSkillClass`.
Skill::Class GetHighestClass(const Character& character);
Skill::Class GetInvestClassNotHighestClass(const Character& character, Skill::Class highest);
Skill::Class GetSubClass(const Character& character);
/// The two classes that the equipped skills of a battler or of a randomly named character suggest. Resolves that name.
std::pair<Skill::Class, Skill::Class> GetMonsterSkillClass(const Character& character);

/// "-" for a class that takes no points.
std::string GetClassName(Skill::Class skillClass);
std::string GetInvestClassNotHighestClassString(const Character& character, Skill::Class highest);

}  // namespace quorvane::Calculator
