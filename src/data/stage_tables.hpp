#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/character.hpp"
#include "data/db_process.hpp"

namespace quorvane {

/// A table whose rows are battles, each with its enemy waves in the column "적".
class BattleTable : public DBProcess {
public:
    /// The code itself, or the header text "code" when no row has it.
    std::string GetStageCode(std::string_view code) const;
    bool HasCode(std::string_view code) const { return SearchCode(code) != 0; }
};

class Stage : public BattleTable {
public:
    /// New monsters, wave by wave. Entries that name no usable enemy are left out.
    std::vector<Wave> GetStageMonsterData(std::string_view code, const Tables& tables = GameTables()) const;
    int GetStageFirstClearReward(std::string_view code) const;
};

/// Boss stages and raids have names, and name their enemies by key only.
class NamedBattleTable : public BattleTable {
public:
    std::vector<Wave> GetBossStageMonsterData(std::string_view code, const Tables& tables = GameTables()) const;
    /// By row key, or by numeric code.
    std::string GetStageNameLanguage(std::string_view name, GameLanguage language = CurrentLanguage()) const;
    std::string GetStageNameLanguage(int code, GameLanguage language = CurrentLanguage()) const;
};

class BossStage : public NamedBattleTable {
public:
    /// By row key.
    int GetBossStageBounty(std::string_view name) const;
    int GetBossStageFirstClearReward(std::string_view name) const;
    /// The stage that must be cleared before the boss stage with this code opens.
    int GetRequireClearStage(int stageNumber) const;
    /// Whether clearing exactly this stage opens a boss stage.
    bool IsOpenedByStage(int clearedStage) const;
};

class RaidStage : public NamedBattleTable {
public:
    std::string GetVersionCodeShowCondition(std::string_view code) const;
};

}  // namespace quorvane
