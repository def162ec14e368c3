/*
 * Ties each title-data key to the member of Tables that holds its table, through one constant list
 * of keys and accessor functions. The same list gives the loading order and the required keys, so
 * the key lists and the parser cannot disagree. Parsing whole title data walks the list and hands
 * each text it finds to the parser of a single table.
 */
#include "data/tables.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/data_error.hpp"
#include "data/word_table.hpp"

namespace quorvane {
namespace {

using TableOf = DBProcess& (*)(Tables&);

template <auto Member>
DBProcess& Select(Tables& tables) {
    return tables.*Member;
}

/// In loading order, the required tables first.
constexpr Word<TableOf> TablesByKey[] = {
    {"Language", Select<&Tables::localizeDB>},
    {"Skill", Select<&Tables::skillListDB>},
    {"Stage", Select<&Tables::stageDB>},
    {"Enemy", Select<&Tables::enemyDB>},
    {"VariousData", Select<&Tables::variousDataDB>},
    {"BossStage", Select<&Tables::bossStageDB>},
    {"EquipmentData", Select<&Tables::equipmentDB>},
    {"Item", Select<&Tables::itemDB>},
    {"Shop", Select<&Tables::shopDB>},
    {"Quest", Select<&Tables::questDB>},
    {"Crafting", Select<&Tables::craftingDB>},
    {"SHOPUICODE", Select<&Tables::shopUICodeDB>},
    {"Labyrinth", Select<&Tables::labyrinthDB>},
    {"Raid", Select<&Tables::raidStageDB>},
};
// Counted from the top of the list, so Language to Shop are required; an entry inserted among them
// moves the boundary.
constexpr std::size_t RequiredCount = 9;

}  // namespace

std::span<const std::string_view> Tables::TitleKeys() {
    static constexpr auto Keys = WordsOf(TablesByKey);
    return Keys;
}

std::span<const std::string_view> Tables::RequiredTitleKeys() {
    return TitleKeys().first(RequiredCount);
}

void Tables::Parse(std::string_view titleKey, std::string_view text) {
    const TableOf tableOf = LookUp(TablesByKey, titleKey);
    if (tableOf == nullptr) {
        throw DataError{fmt::format("there is no table '{}'", titleKey)};
    }
    DBProcess& table = tableOf(*this);
    table.GetDBProcess(text, titleKey);
    // This table answers lookups from a dictionary and not from its cells, so the dictionary must
    // be rebuilt after each parse or it would keep the previous values.
    if (&table == &variousDataDB) {
        variousDataDB.SetDictionary();
    }
}

// A listed key without a text is skipped without an error, even a required one, and title data
// under other keys is ignored.
void Tables::Parse(const TitleData& titleData) {
    for (const std::string_view key : TitleKeys()) {
        if (const auto found = titleData.find(std::string{key}); found != titleData.end()) {
            Parse(key, found->second);
        }
    }
}

}  // namespace quorvane
