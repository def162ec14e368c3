/*
 * Reads battle rows and turns their enemy cells into waves of monsters. Ordinary stages and named
 * battles share BuildWaves and differ in the function they pass to it: the former accept enemy
 * codes as well as keys, the latter keys only. Rows are found through SearchCode or SearchData
 * depending on whether the caller holds a code or a row key, and the two are not interchangeable.
 */
#include "data/stage_tables.hpp"

#include "data/tables.hpp"

namespace quorvane {
namespace {

constexpr std::string_view WavesColumn = "적";
constexpr std::string_view RequiredStageColumn = "reqClearStage";

// Searches before building, so that an unknown key gives null, which BuildWaves drops.
CharacterPtr MonsterByKey(std::string_view entry, const Tables& tables) {
    return tables.enemyDB.SearchData(entry) == 0 ? nullptr : EnemyDB::GetData(entry, false, tables);
}

CharacterPtr MonsterByCodeOrKey(std::string_view entry, const Tables& tables) {
    // A leading lower-case "c" marks a code. Such an entry is not tried as a key afterwards, so an
    // enemy key starting with "c" can't be used in an ordinary stage.
    if (!entry.starts_with('c')) {
        return MonsterByKey(entry, tables);
    }
    return tables.enemyDB.SearchCode(entry) == 0 ? nullptr : EnemyDB::GetDataCode(entry, tables);
}

/// Waves are separated by "/" and their entries by ",".
std::vector<Wave> BuildWaves(std::string_view text, const Tables& tables,
                             CharacterPtr (&build)(std::string_view, const Tables&)) {
    std::vector<Wave> waves;
    for (const std::string& entries : Split(text, "/")) {
        // The wave is added before its entries are read, so a wave without usable enemies stays as
        // an empty one and later waves keep their positions: "a,b//d" gives three waves, of 2, 0
        // and 1 monsters if all three names are known. The reference is taken anew for each wave
        // because growing the vector may move its elements.
        Wave& wave = waves.emplace_back();
        for (const std::string& entry : SplitNonEmpty(entries, ",")) {
            if (CharacterPtr monster = build(entry, tables)) {
                wave.push_back(std::move(monster));
            }
        }
    }
    return waves;
}

}  // namespace

std::string BattleTable::GetStageCode(std::string_view code) const {
    return Cell(SearchCode(code), "code");
}

std::vector<Wave> Stage::GetStageMonsterData(std::string_view code, const Tables& tables) const {
    return BuildWaves(Cell(SearchCode(code), WavesColumn), tables, MonsterByCodeOrKey);
}

int Stage::GetStageFirstClearReward(std::string_view code) const {
    return Int(SearchCode(code), "최초클리어보상");
}

std::vector<Wave> NamedBattleTable::GetBossStageMonsterData(std::string_view code, const Tables& tables) const {
    return BuildWaves(Cell(SearchCode(code), WavesColumn), tables, MonsterByKey);
}

std::string NamedBattleTable::GetStageNameLanguage(std::string_view name, GameLanguage language) const {
    return LocalizedCell(SearchData(name), NameColumns, language);
}

std::string NamedBattleTable::GetStageNameLanguage(int code, GameLanguage language) const {
    return LocalizedCell(SearchCode(std::to_string(code)), NameColumns, language);
}

int BossStage::GetBossStageBounty(std::string_view name) const {
    return Int(SearchData(name), "bounty");
}

int BossStage::GetBossStageFirstClearReward(std::string_view name) const {
    return Int(SearchData(name), "firstClearBounty");
}

int BossStage::GetRequireClearStage(int stageNumber) const {
    return Int(SearchCode(std::to_string(stageNumber)), RequiredStageColumn);
}

bool BossStage::IsOpenedByStage(int clearedStage) const {
    for (int row = 1; row < LineSize(); ++row) {
        // Tests for equality, not for "at least": a boss stage that requires 10 is reported for 10
        // but not for 11. A cell that is no number parses to an empty optional, which equals no
        // stage.
        if (TryParseInt(Cell(row, RequiredStageColumn)) == clearedStage) {
            return true;
        }
    }
    return false;
}

std::string RaidStage::GetVersionCodeShowCondition(std::string_view code) const {
    return Cell(SearchCode(code), "version");
}

}  // namespace quorvane
