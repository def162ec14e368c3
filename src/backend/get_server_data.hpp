#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/fwd.hpp"

namespace quorvane {

/// What is to follow a reload: `GetServerData::GetAllData({.renderInventory = true, .andThen = ShowResult});`
struct Reload {
    /// Redraws the item inventory.
    bool renderInventory = false;
    /// Returns to the main screen.
    bool onMainPanel = false;
    /// Runs last, with the new records in place.
    std::function<void()> andThen;
    /// Runs in place of all that when the records could not be had. The player has been told.
    std::function<void()> onFailure;
};

namespace GetServerData {

/// Fetches the player's records anew, replaces `Game::player` and the mails, redraws the panels that show them and
/// hides the loading panel. A lost request is retried.
void GetAllData(Reload reload = {});

/// Read the stored texts of this player or of another. The record comes without its characters.
PlayerData GetPlayerData(std::string_view stored);
std::vector<CharacterPtr> GetAllCharacter(std::string_view stored);
/// Replaces the current player's item counters.
void GetItemInventory(std::string_view stored);

}  // namespace GetServerData

namespace Calculator {

/// Fetches crystals and keys anew and redraws their displays. Every reload does this.
void GetCurrencyData();

}  // namespace Calculator
}  // namespace quorvane
