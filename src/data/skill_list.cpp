/*
 * Turns rows of the skill table into Skill records and answers questions about them. GetSkta finds
 * a row by its key and translates the Korean cells through the constant word lists, building a new
 * record on every successful call. The static functions run on the shared Game::skillListDB, so
 * their results depend on what has been loaded there. RandomSkill first gathers the numbers of the
 * rows that suit a character and builds a record only for the one it picks. Row 0 is the header,
 * which is why it can stand for "not found" and why scans start at 1.
 */
#include "data/skill_list.hpp"

#include "data/chance.hpp"
#include "data/game.hpp"
#include "data/word_table.hpp"

namespace quorvane {
namespace {

using Target = Skill::SkillTarget;
using Trail = Skill::SkillEffect;

constexpr std::string_view ClassColumn = "클래스";
constexpr std::string_view TierColumn = "요구레벨";
constexpr std::string_view MonsterOnlyMark = "몹전용";
constexpr LanguageColumns DescriptionColumns{"스킬설명", "EnglishDesc", "JapaneseDesc", "ChineseDesc", "SpanishDesc"};

constexpr Word<Trail> Trails[] = {
    {"normal", Trail::Normal}, {"debuff", Trail::Debuff}, {"frost", Trail::Frost},   {"flame", Trail::Flame},
    {"wind", Trail::Wind},     {"holy", Trail::Holy},     {"nature", Trail::Nature}, {"lightning", Trail::Lightning},
    {"dark", Trail::Dark},     {"poison", Trail::Poison},
};

// A target cell of "-" needs its own entry: GetSkta passes Targetted as the fallback, so without
// it a skill marked as having no target would not come out as None.
constexpr Word<Target> Targets[] = {
    {"타겟", Target::Targetted},
    {"모든적", Target::AllEnemy},
    {"자신", Target::Self},
    {"모든아군", Target::AllAlly},
    {"타겟과자신", Target::TargettedAndSelf},
    {"전체", Target::All},
    {"체력비율낮은아군", Target::LowHpAlly},
    {"맨앞아군", Target::FrontAlly},
    {"맨앞이아닌적", Target::NotFrontEnemy},
    {"맨앞제외모든적", Target::AllEnemyExceptFront},
    {"맨뒤적", Target::BackEnemy},
    {"디버프아군", Target::DebuffAlly},
    {"체력가장많은아군", Target::HighHpValueAlly},
    {"최대체력가장많은아군", Target::HighMaxHpValueAlly},
    {"공마가장높은아군", Target::HighAtkOrMAtkValueAlly},
    {"자신제외모든아군", Target::AllAllyExceptSelf},
    {"두번째적", Target::SecondEnemy},
    {"-", Target::None},
};

// The whole word must equal a class word; the caller chooses what an unmatched word means.
Skill::Class ClassOfWord(std::string_view word, Skill::Class fallback) {
    const auto* found = std::ranges::find(PlayerClasses, word, ClassWord);
    return found == PlayerClasses.end() ? fallback : *found;
}

/// A monster-only skill may name a class after its mark: "몹전용-화염".
Skill::Class ParseClass(std::string_view cell) {
    if (!Contains(cell, MonsterOnlyMark)) {
        return ClassOfWord(cell, Skill::Class::None);
    }
    const std::vector<std::string> pieces = Split(cell, "-");
    // The class is read from the second piece, so the mark has to come first: "몹전용-화염" splits into
    // "몹전용" and "화염", and "화염" is looked up. A bare mark gives one piece, and that case, like an
    // unknown second piece, ends as ForMonster.
    return pieces.size() > 1 ? ClassOfWord(pieces[1], Skill::Class::ForMonster) : Skill::Class::ForMonster;
}

// Checks each gate from 2 up to the tier, so tier 3 needs the levels of both gate 2 and gate 3.
// Tier 1 and below have no gate and pass at any level; tiers above 5 are checked as 5.
bool IsTierUnlocked(int tier, int characterLevel) {
    constexpr int HighestTier = 5;
    for (int gate = 2; gate <= std::min(tier, HighestTier); ++gate) {
        if (characterLevel < Game::SkillUnlockLevel(gate)) {
            return false;
        }
    }
    return true;
}

}  // namespace

SkillPtr SkillList::GetSkta(std::string_view code, GameLanguage language) const {
    const int row = IsBlank(code) ? 0 : SearchData(code);
    if (row == 0) {
        return nullptr;
    }
    auto skill = std::make_shared<Skill>();
    // The lookup key goes into `name` and the Korean name into `code`. SkillRules::HasLearned and
    // IsUsing compare `name` with a character's lists, so swapping the two would break them.
    skill->name = code;
    skill->code = Cell(row, NameColumns.korean);
    skill->explanation = LocalizedCell(row, DescriptionColumns, language);
    skill->skillClass = ParseClass(Cell(row, ClassColumn));
    skill->needMana = IntOrZero(row, "마나소모");
    skill->cooldown = IntOrZero(row, "쿨다운");
    skill->target = LookUp(Targets, Cell(row, "타겟"), Target::Targetted);
    skill->skillRequireClassLevel = IntOrZero(row, TierColumn);
    skill->effect = LookUp(Trails, Cell(row, "trail"), Trail::None);
    skill->imageCode = Cell(row, "icon");
    skill->ParseEffects(Cell(row, "스킬효과"));
    return skill;
}

bool SkillList::IsMonsterOnly(int row) const {
    return Contains(Cell(row, ClassColumn), MonsterOnlyMark);
}

SkillPtr SkillList::GetSkillData(std::string_view code) {
    return Game::skillListDB.GetSkta(code);
}

std::string SkillList::LanguageSkillDescription(std::string_view name) {
    return Game::skillListDB.LocalizedCell(Game::skillListDB.SearchData(name), DescriptionColumns, CurrentLanguage());
}

SkillPtr SkillList::RandomSkill(int characterLevel, std::span<const Skill::Class> classes,
                                const std::array<int, PlayerClasses.size()>& points) {
    const SkillList& table = Game::skillListDB;
    std::vector<int> candidates;
    for (int row = 1; row < table.LineSize(); ++row) {
        // The class alone can't exclude these rows, because ParseClass may return a player class
        // for a marked cell.
        if (table.IsMonsterOnly(row)) {
            continue;
        }
        const Skill::Class skillClass = ParseClass(table.Cell(row, ClassColumn));
        const int tier = table.IntOrZero(row, TierColumn);
        // A skill whose class is not a player class fits everyone. Otherwise the character must
        // have the class and at least as many points in it as the tier. The index relies on player
        // classes being numbered from 1 in the order of PlayerClasses: a class with value 3 reads
        // points[2]. The earlier tests keep other values from being used as an index.
        const bool fitsClass =
            !IsPlayerClass(skillClass) || (std::ranges::count(classes, skillClass) > 0 &&
                                           points.at(static_cast<std::size_t>(skillClass) - 1) >= tier);
        if (fitsClass && IsTierUnlocked(tier, characterLevel)) {
            candidates.push_back(row);
        }
    }
    return candidates.empty() ? nullptr : GetSkillData(table.Cell(Calculator::PickRandom(candidates), "code"));
}

}  // namespace quorvane
