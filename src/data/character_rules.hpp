#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/character.hpp"

/// The prices and limits of making and improving a character, which the panels show and the server enforces.
namespace quorvane::CharacterRules {

inline constexpr std::size_t MaxCharacters = 150;
inline constexpr std::size_t FreeCharacters = 5;
inline constexpr int CharacterPrice = 500;
inline constexpr int StatResetPrice = 200;
inline constexpr int LastFreeResetLevel = 20;
inline constexpr int TalentSlots = 4;
inline constexpr int ScrollKinds = 5;

/// The language key of a race's name, and the stem of those of its story and its trait; empty for `None`.
std::string_view RaceWord(Character::Race race);

/// The gold that the player's next character costs.
int CreationCost(const PlayerData& player = CurrentPlayer());
bool CanCreateClass(Skill::Class skillClass, const PlayerData& player = CurrentPlayer(),
                    const Tables& tables = GameTables());

/// The language key of the reason why a character cannot be renamed so; empty when it can.
std::string_view NameRefusal(std::string_view name);
/// The language key of the reason why the character cannot be deleted; empty when it can.
std::string_view DeletionRefusal(const Character& character, const PlayerData& player = CurrentPlayer());

/// Adds up to `step` free points to a stat.
void SpendStatPoints(Character& character, int BaseStats::* stat, int step);
/// Spends all free points, `step` at a time, on what the character's basic attack needs most.
void AutoInvest(Character& character, int step);

/// What "ChangeStat" is sent: everything that the panels edit, in fields joined by "/".
std::string ChangeStatParameter(const Character& character, int index);

/// A fruit raises one of a character's limits by one, for good.
struct Fruit {
    std::string_view useCode;
    std::string_view itemCode;
    std::string_view function;
    int Character::* raises;
    int cap;
};

inline constexpr std::array Fruits{
    Fruit{"af", "awakenFruit", "UseAwakenFruit", &Character::addSkillPoint, 3},
    Fruit{"mf", "memoryFruit", "UseMemoryFruit", &Character::addSkillCount, 3},
    Fruit{"sf", "statFruit", "UseStatFruit", &Character::addStatPoint, 30},
};

/// The stone that leads on from each level of awakening.
inline constexpr std::array<std::string_view, Character::MaxAwaken> AwakenStones{"awkSton", "awkSton2", "awkSton3",
                                                                                 "awkSton4"};

int OpenTalentSlots(int level, const Tables& tables = GameTables());
/// The gold for a roll, by the highest open slot. There must be one.
int TalentRollPrice(int openSlots, const Tables& tables = GameTables());

/// Scrolls come in the kinds 1 to `ScrollKinds`.
std::string ScrollItemCode(int kind);
std::int64_t ScrollGold(int kind, int count, const Tables& tables = GameTables());
/// With the character's best experience talent.
std::int64_t ScrollExp(const Character& character, int kind, int count, const Tables& tables = GameTables());

/// A level, and the experience gathered inside it.
struct Progress {
    int level = 0;
    std::int64_t exp = 0;

    bool operator==(const Progress&) const = default;
};

/// Where a gain leads. A level ends when its experience is exceeded; the highest level keeps none.
Progress AfterGaining(const Character& character, std::int64_t exp);

}  // namespace quorvane::CharacterRules
