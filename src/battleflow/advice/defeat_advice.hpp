#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battleflow/advice/after_lose_panel.hpp"

namespace quorvane {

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
