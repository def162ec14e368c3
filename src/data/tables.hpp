#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "data/enemy_db.hpp"
#include "data/item_tables.hpp"
#include "data/localize.hpp"
#include "data/skill_list.hpp"
#include "data/stage_tables.hpp"
#include "data/various_data.hpp"

namespace quorvane {

/// Tables that their users read cell by cell.
class ShopData : public DBProcess {};
class QuestData : public DBProcess {};
class CraftingData : public DBProcess {};
class ShopUICode : public DBProcess {};
class LabyrinthDB : public DBProcess {};  // a bare grid: row 0 is part of the map

/// Table texts by title-data key.
using TitleData = std::map<std::string, std::string>;

/// The fourteen tables. The client's are in `Game`; the server has its own.
struct Tables {
    Localize localizeDB;
    SkillList skillListDB;
    Stage stageDB;
    EnemyDB enemyDB;
    VariousData variousDataDB;
    BossStage bossStageDB;
    EquipmentData equipmentDB;
    ItemData itemDB;
    ShopData shopDB;
    QuestData questDB;
    CraftingData craftingDB;
    ShopUICode shopUICodeDB;
    LabyrinthDB labyrinthDB;
    RaidStage raidStageDB;

    /// The language of the names in the records that are built from these tables.
    GameLanguage language = GameLanguage::English;

    /// The title-data keys in loading order, and the first nine of them, without which the game cannot start.
    static std::span<const std::string_view> TitleKeys();
    static std::span<const std::string_view> RequiredTitleKeys();

    /// Parses one table. Throws for an unknown key or a malformed text.
    void Parse(std::string_view titleKey, std::string_view text);
    /// Parses every table that the title data holds.
    void Parse(const TitleData& titleData);
};

}  // namespace quorvane
