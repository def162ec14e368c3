/*
 * Works out what a character may spend, whether it has overspent, and which classes it shows. The
 * allowances follow from the level through two ascending level tables plus the character's own
 * extras, and the checks compare them with what is in use. `ApplyIntegrityResets` runs the checks
 * in a fixed order and resets what fails. The shown classes come from the invested points first;
 * without any, they are inferred by counting the equipped skills per class.
 */
#include "data/growth.hpp"

#include <algorithm>
#include <cstdint>

#include "data/percent.hpp"
#include "data/player_data.hpp"
#include "data/tables.hpp"

namespace quorvane::Calculator {
namespace {

using Class = Skill::Class;

// The levels that bring one more class point, and one more skill slot.
constexpr int SkillPointLevels[] = {7, 12, 17, 22, 50};
// The first slot comes at level 2, so a level 1 character has only its `addSkillCount`.
constexpr int SkillSlotLevels[] = {2, 5, 10, 16, 24, 45};

// Counts the entries that are at most `level`: for the skill points, level 12 gives 2 and level 11
// gives 1. The levels must be ascending for the binary search.
int LevelsReached(std::span<const int> levels, int level) {
    return static_cast<int>(std::ranges::upper_bound(levels, level) - levels.begin());
}

// Looks strictly above `level`: for the skill points, level 12 gives 17, and level 50 gives 0.
int NextLevel(std::span<const int> levels, int level) {
    const auto next = std::ranges::upper_bound(levels, level);
    return next == levels.end() ? 0 : *next;
}

/// How many of a character's equipped skills belong to each class. Those of no player class count as `ForMonster`.
class SkillCounts {
public:
    // A code without skill data is not counted at all, not even as `ForMonster`.
    explicit SkillCounts(const Character& character) {
        for (const std::string& code : character.skills) {
            if (const SkillPtr skill = SkillList::GetSkillData(code)) {
                ++counts_.at(Index(IsPlayerClass(skill->skillClass) ? skill->skillClass : Class::ForMonster));
            }
        }
    }

    /// The class that leads alone; else the last that ties with the classless skills; else the last that ties with a
    /// later class; else `ForMonster`.
    Class First() const {
        // The rules stand in order of priority. With counts of 2, 2 and 1 for three classes and no
        // classless skills, nobody leads alone and nobody ties with the classless, so the third
        // rule picks the first class, whose tie partner comes later.
        const Class rules[] = {
            LastWhere([&](Class c) { return std::ranges::count_if(counts_, [&](int n) { return n >= Of(c); }) == 1; }),
            LastWhere([&](Class c) { return Of(c) == Of(Class::ForMonster); }),
            LastWhere([&](Class c) { return LastWhere([&](Class other) { return Of(other) == Of(c); }) != c; }),
        };
        const auto* found = std::ranges::find_if(rules, IsPlayerClass);
        return found == std::end(rules) ? Class::ForMonster : *found;
    }

    // Goes by position, not by count: the last class with skills other than `first` wins, even if
    // an earlier one has more.
    Class Second(Class first) const {
        return LastWhere([first](Class c) { return c != first; });
    }

private:
    static constexpr std::size_t Index(Class skillClass) { return static_cast<std::size_t>(skillClass); }
    int Of(Class skillClass) const { return counts_.at(Index(skillClass)); }

    /// The last player class that has skills and passes the test, or `None`.
    template <class Test>
    Class LastWhere(Test test) const {
        // Searching from the back makes the last class win. Without the test for more than 0,
        // classes that have no skills would tie with each other.
        const auto found =
            std::find_if(PlayerClasses.rbegin(), PlayerClasses.rend(), [&](Class c) { return Of(c) > 0 && test(c); });
        return found == PlayerClasses.rend() ? Class::None : *found;
    }

    // Indexed by the enum's value, with `ForMonster` as the highest index; `at` throws for
    // anything beyond it.
    std::array<int, static_cast<std::size_t>(Class::ForMonster) + 1> counts_{};
};

// Points are summed in a wider type, since the server checks values that a client has sent.
std::int64_t InvestedPoints(const Character& character) {
    std::int64_t points = 0;
    for (const Class skillClass : PlayerClasses) {
        points += character.ClassPoints(skillClass);
    }
    return points;
}

// The detour through `double` loses nothing up to 2^53.
int Narrow(std::int64_t points) {
    return Truncate(static_cast<double>(points));
}

}  // namespace

// Every base stat counts as spent in full, including its starting value. At level 10 the allowance
// is 18, or 34 for a character with `isCreateStone`, plus `addStatPoint`. The result is negative
// when too much is spent, which `CheckStatIntegrity` relies on.
int GetRemainStatPoint(const Character& character) {
    const std::int64_t level = character.level;
    std::int64_t points = character.addStatPoint + (character.isCreateStone ? 2 * level + 14 : level + 8);
    for (const BaseStatField& stat : BaseStatFields) {
        points -= character.*stat.value;
    }
    return Narrow(points);
}

int GetInvestSkillPointCount(const Character& character) {
    return Narrow(InvestedPoints(character));
}

// Level 17 has reached three entries, so the allowance is 4; with 3 points invested and no extra
// ones, 1 remains. Overspending gives a negative result.
int GetRemainSkillPoint(const Character& character) {
    const std::int64_t allowance = 1 + LevelsReached(SkillPointLevels, character.level);
    return Narrow(allowance + character.addSkillPoint - InvestedPoints(character));
}

int NextSkillPointLevel(const Character& character) {
    return NextLevel(SkillPointLevels, character.level);
}

int MaxSkillCount(const Character& character) {
    return LevelsReached(SkillSlotLevels, character.level) + character.addSkillCount;
}

int NextIncreaseMaxSkillCountLevel(const Character& character) {
    return NextLevel(SkillSlotLevels, character.level);
}

bool CheckBasicAttackHeal(const Character& character) {
    return character.basicAttack == Character::BasicAttackType::Heal && character.holy <= 0;
}

// Both tests are needed: a negative stat would add to the remaining points and so hide
// overspending on another stat.
bool CheckStatIntegrity(const Character& character) {
    return std::ranges::any_of(BaseStatFields, [&](const BaseStatField& stat) { return character.*stat.value <= 0; }) ||
           GetRemainStatPoint(character) < 0;
}

// A main class that is not a player class passes, since it can hold no points.
bool CheckMainClassIntegrity(const Character& character) {
    return IsPlayerClass(character.mainClass) && character.ClassPoints(character.mainClass) <= 0;
}

bool CheckSkillPointIntegrity(const Character& character) {
    return GetRemainSkillPoint(character) < 0 || CheckMainClassIntegrity(character);
}

bool CheckSkillCountIntegrity(const Character& character) {
    return std::ssize(character.skills) > MaxSkillCount(character);
}

// A skill fails if the table lacks it, if it is a monster's, or if it belongs to a player class
// and the character cannot use it. Skills of the remaining classes pass without the usability
// test.
bool CheckUseSkillIntegrity(const Character& character, const Tables& tables) {
    return std::ranges::any_of(character.skills, [&](const std::string& code) {
        const SkillPtr skill = tables.skillListDB.GetSkta(code, tables.language);
        return !skill || skill->skillClass == Class::ForMonster ||
               (IsPlayerClass(skill->skillClass) && !skill->CheckUsable(character));
    });
}

void ApplyIntegrityResets(Character& character, const Tables& tables) {
    if (CheckBasicAttackHeal(character)) {
        character.basicAttack = Character::BasicAttackType::NormalHit;
    }
    if (CheckStatIntegrity(character)) {
        character.InitStat();
    }
    if (CheckSkillPointIntegrity(character)) {
        character.InitSkillPoint();
    }
    // The skills are judged last, on the character as the resets above have left it. One bad
    // skill, or one too many, clears the whole list.
    if (CheckUseSkillIntegrity(character, tables) || CheckSkillCountIntegrity(character)) {
        character.skills.clear();
    }
}

int GetCharactersHighestLevel(const PlayerData& player) {
    int highest = 0;
    for (const CharacterPtr& character : player.characters) {
        highest = std::max(highest, character->level);
    }
    return highest;
}

// A character at exactly `level` counts too.
int GetCharactersOverLevelCount(int level, const PlayerData& player) {
    return static_cast<int>(std::ranges::count_if(
        player.characters, [level](const CharacterPtr& character) { return character->level >= level; }));
}

int GetCharactersOverLevelCount(int level, Class mainClass, const PlayerData& player) {
    return static_cast<int>(std::ranges::count_if(player.characters, [=](const CharacterPtr& character) {
        return character->level >= level && character->mainClass == mainClass;
    }));
}

// On equal points the class that comes first in `PlayerClasses` wins.
Class GetHighestClass(const Character& character) {
    const Class highest =
        *std::ranges::max_element(PlayerClasses, {}, [&](Class c) { return character.ClassPoints(c); });
    return character.ClassPoints(highest) > 0 ? highest : GetMonsterSkillClass(character).first;
}

// Returns the first other class with points in the order of `PlayerClasses`, which need not be the
// one with the second most.
Class GetInvestClassNotHighestClass(const Character& character, Class highest) {
    for (const Class skillClass : PlayerClasses) {
        if (skillClass != highest && character.ClassPoints(skillClass) > 0) {
            return skillClass;
        }
    }
    return GetMonsterSkillClass(character).second;
}

Class GetSubClass(const Character& character) {
    return character.GetSubClass();
}

// Gives `None` twice for a character without skills, or for one that is neither a battler nor
// randomly named.
std::pair<Class, Class> GetMonsterSkillClass(const Character& character) {
    if (character.skills.empty() || (!character.isBattler && !character.HasRandomName())) {
        return {Class::None, Class::None};
    }
    character.ResolveRandomName();
    const SkillCounts counts{character};
    const Class first = counts.First();
    const Class second = counts.Second(first);
    // Puts the player class in front. Three classless skills and one of a player class make
    // `ForMonster` the leader, yet the pair is that class and then `ForMonster`. With classless
    // skills alone, the front is `None`.
    return first == Class::ForMonster ? std::pair{second, first} : std::pair{first, second};
}

std::string GetClassName(Class skillClass) {
    return IsPlayerClass(skillClass) ? Localize::Get(ClassWord(skillClass)) : "-";
}

// The names are joined without a separator; the text is empty when no other class has points.
std::string GetInvestClassNotHighestClassString(const Character& character, Class highest) {
    std::string names;
    for (const Class skillClass : PlayerClasses) {
        if (skillClass != highest && character.ClassPoints(skillClass) > 0) {
            names += GetClassName(skillClass);
        }
    }
    return names;
}

}  // namespace quorvane::Calculator
