#include "battle/skills/skill_cache.hpp"

#include <cstdint>
#include <memory>
#include <string>

#include "battle/state.hpp"
#include "data/skill.hpp"
#include "data/skill_list.hpp"
#include "data/strings.hpp"
#include "data/tables.hpp"

namespace quorvane::Battle {
namespace {

/// A skill as a table made it.
struct Made {
    const SkillList* table = nullptr;
    std::uint64_t generation = 0;
    GameLanguage language = GameLanguage::None;
    SkillPtr skill;
};

}  // namespace

SkillPtr TableSkill(std::string_view code) {
    thread_local StringMap<Made> made;
    const Tables& tables = BattleTables();
    const SkillList& table = tables.skillListDB;
    const auto found = made.find(code);
    if (found != made.end() && found->second.table == &table && found->second.generation == table.Generation() &&
        found->second.language == tables.language) {
        return std::make_shared<Skill>(*found->second.skill);
    }
    // A code that the table lacks is looked up every time, so that each time warns.
    if (IsBlank(code) || table.SearchData(code) == 0) {
        return nullptr;
    }
    Made fresh{.table = &table,
               .generation = table.Generation(),
               .language = tables.language,
               .skill = table.GetSkta(code, tables.language)};
    SkillPtr copy = std::make_shared<Skill>(*fresh.skill);
    made.insert_or_assign(std::string(code), std::move(fresh));
    return copy;
}

}  // namespace quorvane::Battle
