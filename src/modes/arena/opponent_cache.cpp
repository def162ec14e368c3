// The set of opponents in the save file, so that a restart draws no new one.

#include <algorithm>

#include "data/data_error.hpp"
#include "data/game.hpp"
#include "data/json_mapping.hpp"
#include "modes/arena/arena_opponents.hpp"
#include "platform/save_file.hpp"

namespace quorvane::ArenaPanel {
namespace {

using nlohmann::json;

// The literals are the field names in the save file. ReadSet throws at a missing one, so renaming
// a key makes LoadPvPEnemyData return false for sets that were saved under the old name.
constexpr const char* OwnerKey = "myName";
constexpr const char* PlayersKey = "arenaPvPPlayerData";
constexpr const char* TeamsKey = "arenaPvPEnemies";
constexpr const char* ScoresKey = "arenaPvPEnemyScore";
constexpr const char* BeatenKey = "attackSuccessIndex";
constexpr const char* TimeKey = "updateTime";
constexpr const char* AccountField = "backendID";

// The account ID goes into a field of its own beside what ToJson gives, and ReadPlayer puts it
// back from there. The two must stay in step.
json WritePlayer(const PlayerData& player) {
    json stored = ToJson(player);
    stored[AccountField] = player.backendID;
    return stored;
}

PlayerData ReadPlayer(const json& stored) {
    PlayerData player = ReadPlayerData(stored);
    player.backendID = stored.at(AccountField).get<std::string>();
    return player;
}

// An empty slot is written as a JSON null and not left out, so positions survive: [A, null, B]
// comes back from ReadTeam with B still in the third slot.
json WriteTeam(const Wave& team) {
    json slots = json::array();
    for (const CharacterPtr& member : team) {
        slots.push_back(member ? ToJson(*member) : json{});
    }
    return slots;
}

Wave ReadTeam(const json& stored) {
    Wave team;
    // get_ref throws when the stored value is not an array, and LoadPvPEnemyData turns that into a
    // failed load.
    for (const json& slot : stored.get_ref<const json::array_t&>()) {
        team.push_back(slot.is_null() ? nullptr : ReadCharacter(slot));
    }
    return team;
}

template <class List, class Convert>
auto ConvertAll(const List& list, Convert convert) {
    // The element type is whatever convert returns. The operand of decltype is not evaluated, so
    // an empty list is fine here although front() is named.
    std::vector<decltype(convert(list.front()))> converted;
    std::ranges::transform(list, std::back_inserter(converted), convert);
    return converted;
}

/// Throws, before it changes anything, at whatever is missing or does not fit.
void ReadSet(const json& file) {
    std::vector<PlayerData> players = ConvertAll(file.at(PlayersKey).get<json::array_t>(), ReadPlayer);
    std::vector<Wave> teams = ConvertAll(file.at(TeamsKey).get<json::array_t>(), ReadTeam);
    auto scores = file.at(ScoresKey).get<std::vector<int>>();
    auto beaten = file.at(BeatenKey).get<std::vector<int>>();
    const UtcTime drawn = ParseIsoTime(file.at(TimeKey).get<std::string>()).value();
    // The three lists are parallel: one index stands for the same opponent in each. The list of
    // beaten ones is left out of the check because it may be shorter, and RefreshPvPEnemies takes
    // equal length to mean that all are beaten.
    if (teams.size() != players.size() || scores.size() != players.size()) {
        throw DataError("its lists differ in length");
    }
    arenaPvPPlayerData = std::move(players);
    arenaPvPEnemies = std::move(teams);
    arenaPvPEnemyScore = std::move(scores);
    attackSuccessIndex = std::move(beaten);
    updateTime = drawn;
}

}  // namespace

void SavePvPEnemyData() {
    const SaveFile file;
    // The whole file is read first and six keys are replaced in it, so that values stored by
    // others are written back unchanged.
    json values = file.ReadAll();
    values[OwnerKey] = Game::player->name;
    values[PlayersKey] = ConvertAll(arenaPvPPlayerData, WritePlayer);
    values[TeamsKey] = ConvertAll(arenaPvPEnemies, WriteTeam);
    values[ScoresKey] = arenaPvPEnemyScore;
    values[BeatenKey] = attackSuccessIndex;
    values[TimeKey] = FormatIsoTime(updateTime);
    file.WriteAll(values);
}

bool LoadPvPEnemyData() {
    json values = SaveFile{}.ReadAll();
    // On a missing key, operator[] adds a null to this local copy, and null differs from a name. A
    // save without a set, or with another player's, therefore returns false without a warning.
    if (values[OwnerKey] != Game::player->name) {
        return false;
    }
    try {
        ReadSet(values);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The saved set of arena opponents is unusable: {}", error.what());
        return false;
    }
}

}  // namespace quorvane::ArenaPanel
