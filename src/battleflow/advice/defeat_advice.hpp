#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/types.hpp"
#include "data/fwd.hpp"

namespace quorvane {

/// What is left of a lost battle.
struct Defeat {
    /// The party in its order, with its helper if it had one.
    std::vector<CharacterPtr> useCharacters;
    /// The enemies still standing.
    Battlers enemies;
    Battlers deadAllies;
    /// How many could have gone.
    int maxParty = 0;
};

/// One likely reason for a defeat.
struct DefeatTip {
    /// Language keys.
    std::string_view title;
    std::string_view explanation;
    /// A symbol of the art kit.
    std::string_view symbol;
    /// Where the remedy is, if anywhere: behind this button of the characters panel, or on the panel itself if empty.
    std::optional<std::string_view> page = std::nullopt;

    /// The first of the characters that it concerns, and how many they are; none for a tip about the whole party.
    std::string problemCharacterId = {};
    std::string problemCharacterName = {};
    int problemCharacterCount = 0;
};

/// The weightiest reasons first, and four at most.
std::vector<DefeatTip> AdviseOn(const Defeat& defeat);

}  // namespace quorvane
