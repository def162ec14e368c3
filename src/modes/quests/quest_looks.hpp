#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.hpp"

/// What the quest windows and the tracker draw alike.
namespace quorvane::QuestLooks {

/// "(Complete)" in a colour of rich text; Japanese and Chinese take their own brackets.
std::string CompletedMark(std::string_view color);
/// A title followed at once by the completed mark.
std::string MarkedCompleted(std::string_view title, std::string_view color);
/// A claim button stays pressable while it is dull, so that it can say what is missing.
void ShowClaimable(Node button, bool claimable);
/// Fills the quest window's heading: so many of a group's quests are claimed.
void ShowProgress(int claimed, int total);

}  // namespace quorvane::QuestLooks
