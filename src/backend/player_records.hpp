#pragma once

#include "protocol/messages.hpp"

namespace quorvane {

/// What a load of the player's records has found.
struct LoadedRecords {
    bool hasRecord = false;
    bool hasCharacters = false;
};

/// Replaces `Game::player` and the mails by what the user data hold; a part that they lack stays as it is. Throws, and
/// changes nothing, when a part cannot be read.
LoadedRecords ReplacePlayerRecords(const KeyedTexts& userData);

/// Writes crystals and keys into the current player.
void StoreCurrencies(const Currencies& currencies);

}  // namespace quorvane
