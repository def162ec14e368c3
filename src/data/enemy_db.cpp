/*
 * Builds monster characters from rows of the enemy table, either one asked for by name or code or
 * some drawn at random. A lookup finds its row by key, and a random draw filters rows by grade and
 * level; both then hand the row and its additions to `BuildMonster`, which alone turns cells into
 * a character. It gives null for a row with an empty required cell: the lookups pass that null on,
 * while the random path drops it before picking.
 */
#include "data/enemy_db.hpp"

#include "data/chance.hpp"
#include "data/data_error.hpp"
#include "data/tables.hpp"
#include "data/word_table.hpp"
#include "platform/log.hpp"

namespace quorvane {
namespace {

using Attack = Character::BasicAttackType;
using Grade = Character::MonsterGrade;
using Targeting = Character::Targeting;
using Tendency = Character::Tendency;

constexpr std::string_view LevelColumn = "레벨";
constexpr std::string_view NameColumn = "이름";
constexpr std::string_view GradeColumn = "등급";
constexpr std::string_view RaceColumn = "종족";
constexpr std::string_view AttackColumn = "기본공격";
constexpr std::string_view TargetingColumn = "타게팅";
constexpr std::string_view TendencyColumn = "성향";
constexpr std::string_view SlowingColumn = "속도조절(느리게)";
// The name, image, special stat and skill columns are not listed, so a monster is still built when
// those cells are empty.
constexpr std::string_view RequiredColumns[] = {LevelColumn,     "STR",          "DEX",        "INT",      "CON",
                                                "WIS",           "LUK",          GradeColumn,  RaceColumn, AttackColumn,
                                                TargetingColumn, TendencyColumn, SlowingColumn};

constexpr Word<Grade> Grades[] = {{"최약체", Grade::Weak},
                                  {"일반몹", Grade::NormalMonster},
                                  {"정예몹", Grade::Elite},
                                  {"네임드몹", Grade::Named},
                                  {"보스몹", Grade::Boss}};
constexpr Word<Attack> Attacks[] = {{"일반", Attack::NormalHit}, {"마법", Attack::MagicHit},
                                    {"밀기", Attack::Shove},     {"흡혈", Attack::LifeSteal},
                                    {"치유", Attack::Heal},      {"안함", Attack::NotAttack}};
constexpr Word<Targeting> Targetings[] = {
    {"Second", Targeting::Second}, {"S", Targeting::Second}, {"Back", Targeting::Back}, {"B", Targeting::Back}};
constexpr Word<Tendency> Tendencies[] = {{"조급", Tendency::Haste}, {"침착", Tendency::Composure}};

constexpr std::string_view NeverDrawn[] = {"바람도적",      "그림 리퍼", "궤짝",      "빛나는 궤짝", "빛나는 황금 궤짝",
                                           "강철 궤짝",     "기사",      "인형?",     "예쁜 인형",   "인형",
                                           "마법걸린 인형", "둠",        "거대 장벽", "메이"};

constexpr int ConUpBonus = 45;

Attack ParseAttack(std::string_view cell, const BaseStats& stats) {
    // The mixed cell follows the higher stat: strength 20 and intelligence 35 give a magic hit,
    // and a tie gives a normal hit.
    if (cell == "일/마") {
        return stats.strength < stats.intelligence ? Attack::MagicHit : Attack::NormalHit;
    }
    return LookUp(Attacks, cell, Attack::NormalHit);
}

Character::LowSpeeding ParseSlowing(std::string_view cell) {
    // "7" gives 7, while an empty or longer cell gives 0. A letter such as "a" gives 97 - 48 = 49,
    // which is no member and so becomes `Zero` below.
    const int digit = cell.size() == 1 ? cell.front() - '0' : 0;
    return EnumFromNumber<Character::LowSpeeding>(digit).value_or(Character::LowSpeeding::Zero);
}

CharacterPtr BuildMonster(int row, const EnemyDB::Additions& additions, const Tables& tables) {
    const EnemyDB& table = tables.enemyDB;
    // This check comes before the conversions because `Int` throws on an empty cell; an incomplete
    // row thus costs a log entry and a null instead of an exception.
    for (const std::string_view column : RequiredColumns) {
        if (table.Cell(row, column).empty()) {
            Log::Error("Error in enemy '{}': the cell '{}' is empty", table.Cell(row, 0), column);
            return nullptr;
        }
    }

    auto monster = std::make_shared<Character>();
    monster->level = table.Int(row, LevelColumn) + additions.level;
    monster->name = table.Cell(row, NameColumn);
    monster->face = table.Cell(row, "이미지");
    // One member pointer reaches the same stat in the monster and in the additions. `ParseAttack`
    // below compares these sums, so the loop must run before it.
    for (const auto& [name, stat] : BaseStatFields) {
        (*monster).*stat = table.Int(row, name) + additions.*stat;
    }
    monster->monsterGrade = EnemyDB::WhatGrade(table.Cell(row, GradeColumn));
    // The level already includes the additions, so a normal monster that is scaled up can awaken
    // even when its row's own level is below the threshold.
    if (monster->monsterGrade == Grade::NormalMonster && monster->level >= tables.variousDataDB.GetInt("nm1al")) {
        monster->awaken = 1;
    }
    monster->race = ParseEnum<Character::Race>(table.Cell(row, RaceColumn)).value_or(Character::Race::None);
    monster->basicAttack = ParseAttack(table.Cell(row, AttackColumn), *monster);
    monster->targeting = LookUp(Targetings, table.Cell(row, TargetingColumn), Targeting::Front);
    monster->temporaryTargeting = monster->targeting;
    monster->tendency = LookUp(Tendencies, table.Cell(row, TendencyColumn), Tendency::Normal);
    monster->lowSpeeding = ParseSlowing(table.Cell(row, SlowingColumn));
    monster->monsterSpecialData = table.Cell(row, "특수스탯(능력)");
    monster->skills = table.GetSkillList(row);
    return monster;
}

int RequireRow(int row, std::string_view enemy) {
    // The searches answer row 0, the header, for an unknown key. Without this test the header's
    // texts would be read as a monster.
    if (row == 0) {
        throw DataError{fmt::format("there is no enemy '{}'", enemy)};
    }
    return row;
}

/// One draw in three reaches above the level range that was asked for.
int RandomLevelBonus() {
    static constexpr int Bonuses[] = {1, 1, 3, 3, 3, 5, 5, 5, 7, 9};
    return Calculator::RandomProbability(3) ? Calculator::PickRandom(Bonuses) : 0;
}

/// Moves a monster by some levels, and spreads stat points at random for those that it gains.
EnemyDB::Additions RandomGrowth(int levels, Grade grade) {
    static constexpr int BaseStats::* Raised[] = {
        &BaseStats::strength, &BaseStats::dexterity,    &BaseStats::intelligence, &BaseStats::constitution,
        &BaseStats::luck,     &BaseStats::constitution, &BaseStats::constitution};
    EnemyDB::Additions additions;
    additions.level = levels;
    // An elite gets 4 points a level and other grades 3, so 5 levels give 20 or 15. With zero or
    // negative levels the loop does not run, and a monster that is scaled down keeps its row's
    // stats. Constitution stands three times in the list, wisdom not at all.
    for (int points = levels * (grade == Grade::Elite ? 4 : 3); points > 0; --points) {
        ++(additions.*Calculator::PickRandom(Raised));
    }
    return additions;
}

struct DrawableRow {
    int row;
    int level;
};

std::vector<DrawableRow> DrawableRows(const EnemyDB& table, Grade wanted) {
    std::vector<DrawableRow> rows;
    for (int row = 1; row < table.LineSize(); ++row) {
        const Grade grade = EnemyDB::WhatGrade(table.Cell(row, GradeColumn));
        const bool fits =
            wanted == Grade::NamedAndElite ? grade == Grade::Elite || grade == Grade::Named : grade == wanted;
        // The test for an empty level must come before `Int`, which would throw and end the whole
        // draw.
        if (fits && !table.Cell(row, LevelColumn).empty() &&
            !EnemyDB::RandomMonsterExcept(table.Cell(row, NameColumn))) {
            rows.push_back({row, table.Int(row, LevelColumn)});
        }
    }
    return rows;
}

Wave DrawCandidates(int minLevel, int maxLevel, Grade grade, const Tables& tables) {
    constexpr std::size_t EnoughCandidates = 4;
    constexpr int LowestScaledLevel = 10;

    Wave candidates;
    const auto add = [&](int row, const EnemyDB::Additions& additions) {
        if (CharacterPtr monster = BuildMonster(row, additions, tables)) {
            candidates.push_back(std::move(monster));
        }
    };

    maxLevel += RandomLevelBonus();
    const std::vector<DrawableRow> rows = DrawableRows(tables.enemyDB, grade);
    for (const auto [row, level] : rows) {
        if (level >= minLevel && level <= maxLevel) {
            add(row, {});
        }
    }
    // This counts the monsters that were built, not the matching rows, since `add` skips nulls.
    if (candidates.size() >= EnoughCandidates) {
        return candidates;
    }
    for (const auto [row, level] : rows) {
        if (level >= LowestScaledLevel) {
            // For a range of 20 to 25, a row of level 12 moves by 8 to 13 levels and one of level
            // 30 by -10 to -5, so both land in the range. These join the candidates found above,
            // so a row that fitted can be there twice, as separate objects.
            add(row, RandomGrowth(Calculator::GetRandom(minLevel - level, maxLevel - level), grade));
        }
    }
    return candidates;
}

}  // namespace

CharacterPtr EnemyDB::GetData(std::string_view name, bool conUp, const Tables& tables) {
    Additions additions;
    additions.constitution = conUp ? ConUpBonus : 0;
    return GetDataFromName(name, additions, tables);
}

CharacterPtr EnemyDB::GetDataFromName(std::string_view name, const Additions& additions, const Tables& tables) {
    return BuildMonster(RequireRow(tables.enemyDB.SearchData(name), name), additions, tables);
}

CharacterPtr EnemyDB::GetDataCode(std::string_view code, const Tables& tables) {
    return GetDataFromCode(code, {}, tables);
}

CharacterPtr EnemyDB::GetDataFromCode(std::string_view code, const Additions& additions, const Tables& tables) {
    return BuildMonster(RequireRow(tables.enemyDB.SearchCode(code), code), additions, tables);
}

CharacterPtr EnemyDB::RandomMonster(int minLevel, int maxLevel, Grade grade, const Tables& tables) {
    const Wave drawn = RandomMonsterList(minLevel, maxLevel, grade, 1, tables);
    return drawn.empty() ? nullptr : drawn.front();
}

Wave EnemyDB::RandomMonsterList(int minLevel, int maxLevel, Grade grade, int count, const Tables& tables) {
    const Wave candidates = DrawCandidates(minLevel, maxLevel, grade, tables);
    Wave drawn;
    // A pick stays among the candidates, so the result may hold one shared object several times,
    // and a change through one entry shows in the others. Without the empty test, a draw with no
    // candidates would have nothing to pick from.
    while (!candidates.empty() && std::ssize(drawn) < count) {
        drawn.push_back(Calculator::PickRandom(candidates));
    }
    return drawn;
}

bool EnemyDB::RandomMonsterExcept(std::string_view name) {
    return Contains(name, "[") || std::ranges::count(NeverDrawn, name) > 0;
}

Grade EnemyDB::WhatGrade(std::string_view gradeText) {
    return LookUp(Grades, gradeText, Grade::None);
}

std::string EnemyDB::GetNameLangauge(int dbLine, GameLanguage language) const {
    // The shared `NameColumns` stays as it is; only this copy points Korean at the header that the
    // enemy table uses.
    LanguageColumns columns = NameColumns;
    columns.korean = NameColumn;
    return LocalizedCell(dbLine, columns, language);
}

std::vector<std::string> EnemyDB::GetSkillList(int index) const {
    return SplitNonEmpty(Cell(index, "스킬"), ",");
}

}  // namespace quorvane
