#include "battle/skills/skill_cache.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/state.hpp"
#include "data/skill.hpp"
#include "data/skill_list.hpp"
#include "data/strings.hpp"
#include "data/tables.hpp"
#include "platform/shutdown.hpp"

namespace quorvane::Battle {
namespace {

/// The texts of a row, in column order.
std::vector<std::string> RowOf(const SkillList& table, int row) {
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(table.RowSize()));
    for (int column = 0; column < table.RowSize(); ++column) {
        cells.push_back(table.Cell(row, column));
    }
    return cells;
}

bool RowIs(const SkillList& table, int row, const std::vector<std::string>& cells) {
    if (std::ssize(cells) != table.RowSize()) {
        return false;
    }
    for (int column = 0; column < table.RowSize(); ++column) {
        if (table.Cell(row, column) != cells[static_cast<std::size_t>(column)]) {
            return false;
        }
    }
    return true;
}

/// A skill as the table made it, with what its row held then.
struct Made {
    const SkillList* table = nullptr;
    GameLanguage language = GameLanguage::None;
    int row = 0;
    std::vector<std::string> cells;
    SkillPtr skill;
    /// The battle in which the row was last found as it was.
    std::uint64_t seenInBattle = 0;
};

/// The skills made on this thread, and the header of the table that they were made by.
struct Kept {
    StringMap<Made> made;
    const SkillList* table = nullptr;
    std::vector<std::string> header;
    bool checked = false;
    /// Counts the battles, so that a row is compared once in each.
    std::uint64_t battle = 1;

    void Check(const SkillList& now) {
        if (checked && table == &now) {
            return;
        }
        if (table != &now || !RowIs(now, 0, header)) {
            made.clear();
            table = &now;
            header = RowOf(now, 0);
        }
        checked = true;
    }

    [[nodiscard]] bool Holds(Made& skill, const SkillList& now, GameLanguage language, int row) const {
        if (skill.table != &now || skill.language != language || skill.row != row) {
            return false;
        }
        if (skill.seenInBattle != battle && !RowIs(now, row, skill.cells)) {
            return false;
        }
        skill.seenInBattle = battle;
        return true;
    }
};

Kept& KeptSkills() {
    thread_local Kept kept;
    return kept;
}

const AtShutdown RecheckAtShutdown{CheckSkillTableAgain};

}  // namespace

void CheckSkillTableAgain() {
    Kept& kept = KeptSkills();
    kept.checked = false;
    ++kept.battle;
}

SkillPtr TableSkill(std::string_view code) {
    const Tables& tables = BattleTables();
    const SkillList& table = tables.skillListDB;
    const int row = IsBlank(code) ? 0 : table.SearchData(code);
    if (row == 0) {
        return nullptr;
    }
    Kept& kept = KeptSkills();
    kept.Check(table);
    StringMap<Made>& made = kept.made;
    const auto found = made.find(code);
    if (found != made.end() && kept.Holds(found->second, table, tables.language, row)) {
        return std::make_shared<Skill>(*found->second.skill);
    }
    Made fresh{.table = &table,
               .language = tables.language,
               .row = row,
               .cells = RowOf(table, row),
               .skill = table.GetSkta(code, tables.language),
               .seenInBattle = kept.battle};
    SkillPtr copy = std::make_shared<Skill>(*fresh.skill);
    made.insert_or_assign(std::string(code), std::move(fresh));
    return copy;
}

}  // namespace quorvane::Battle
