#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/character.hpp"
#include "data/db_process.hpp"

namespace quorvane {

/// The enemy table. Every lookup builds a new character; a row with an empty required cell is logged and gives null,
/// and an unknown name or code throws.
class EnemyDB : public DBProcess {
public:
    /// What a lookup adds to the row's level and stats.
    struct Additions : BaseStats {
        int level = 0;
    };

    /// `conUp` adds 45 constitution.
    static CharacterPtr GetData(std::string_view name, bool conUp = false, const Tables& tables = GameTables());
    static CharacterPtr GetDataFromName(std::string_view name, const Additions& additions,
                                        const Tables& tables = GameTables());
    static CharacterPtr GetDataCode(std::string_view code, const Tables& tables = GameTables());
    static CharacterPtr GetDataFromCode(std::string_view code, const Additions& additions,
                                        const Tables& tables = GameTables());

    /// Random monsters of a grade, now and then above `maxLevel`; when few fit, others are scaled into the range. With
    /// no candidate: null, or an empty list. The list may hold the same object more than once.
    static CharacterPtr RandomMonster(int minLevel, int maxLevel, Character::MonsterGrade grade,
                                      const Tables& tables = GameTables());
    static Wave RandomMonsterList(int minLevel, int maxLevel, Character::MonsterGrade grade, int count,
                                  const Tables& tables = GameTables());
    /// True for the monsters that random draws never pick.
    static bool RandomMonsterExcept(std::string_view name);

    static Character::MonsterGrade WhatGrade(std::string_view gradeText);
    std::string GetNameLangauge(int dbLine, GameLanguage language = CurrentLanguage()) const;
    std::vector<std::string> GetSkillList(int index) const;
};

}  // namespace quorvane
