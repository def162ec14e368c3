#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "data/db_process.hpp"
#include "data/skill.hpp"

namespace quorvane {

/// The skill table.
class SkillList : public DBProcess {
public:
    /// A new record; null for a blank or unknown code.
    SkillPtr GetSkta(std::string_view code, GameLanguage language = CurrentLanguage()) const;
    /// Whether a row's class cell carries the monster-only mark. Such a skill may still have a player class.
    bool IsMonsterOnly(int row) const;

    /// These work on the game's table.
    static SkillPtr GetSkillData(std::string_view code);
    static std::string LanguageSkillDescription(std::string_view name);
    /// A skill that such a character could have, or null. `points` are in the order of `PlayerClasses`.
    static SkillPtr RandomSkill(int characterLevel, std::span<const Skill::Class> classes,
                                const std::array<int, PlayerClasses.size()>& points);
};

}  // namespace quorvane
