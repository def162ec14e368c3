/*
 * Keeps a player's roster in step with its two id lookups and raises the alert for a newly opened
 * boss stage. FindCharacter sees only what IndexCharacters last built, so a roster changed by
 * other means than SetCharacters has to be indexed again.
 */
#include "data/player_data.hpp"

#include "data/game.hpp"

namespace quorvane {

int PlayerData::IndexCharacters() {
    charactersIdSearch.clear();
    indexIdSearch.clear();
    int position = 0;
    for (const CharacterPtr& character : characters) {
        if (!character->id.empty()) {
            // The first holder of a repeated id wins. Ids a, a, b give a position 0 and b position
            // 2, and the result is 1.
            charactersIdSearch.try_emplace(character->id, character);
            indexIdSearch.try_emplace(character->id, position);
        }
        ++position;
    }
    return static_cast<int>(characters.size() - indexIdSearch.size());
}

CharacterPtr PlayerData::FindCharacter(std::string_view id) const {
    const auto found = charactersIdSearch.find(id);
    return found == charactersIdSearch.end() ? nullptr : found->second;
}

void PlayerData::SetCharacters(std::vector<CharacterPtr> roster) {
    characters = std::move(roster);
    for (int badIds = IndexCharacters(); badIds > 0 && Game::hooks.renderErrorCode; --badIds) {
        Game::hooks.renderErrorCode("6689");
    }
}

void PlayerData::SetClearedStage(int stage) {
    clearedStage = stage;
    // Neither the first load nor a change of account is progress.
    const int before = TemporaryPlayerData::beforeClearedStage;
    // This reads name, so the record's name must be set before SetClearedStage is called.
    const bool advanced = stage != before && before != 0 && name == TemporaryPlayerData::name;
    if (advanced && Game::bossStageDB.IsOpenedByStage(stage) && Game::hooks.raiseNewBounty) {
        Game::hooks.raiseNewBounty();
    }
}

}  // namespace quorvane
