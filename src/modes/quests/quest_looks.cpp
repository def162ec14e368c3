/*
 * Builds the small pieces that quest screens share, returning rich text as strings and changing
 * the nodes of a button or of the quest window directly. It keeps no state, so a caller runs it
 * again when the numbers change.
 */
#include "modes/quests/quest_looks.hpp"

#include <fmt/format.h>

#include "data/localize.hpp"
#include "ui/objects.hpp"

namespace quorvane::QuestLooks {

std::string CompletedMark(std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, Localize::Pattern("표시:괄호안", Localize::Get("완료")));
}

std::string MarkedCompleted(std::string_view title, std::string_view color) {
    return std::string{title} + CompletedMark(color);
}

void ShowClaimable(Node button, bool claimable) {
    constexpr float DullLabel = 0.55F;
    button.SetSprite(claimable ? "button1/unselect" : "button1/inactive");
    button.Child("Text").SetOpacity(claimable ? 1 : DullLabel);
}

void ShowProgress(int claimed, int total) {
    const Node progress = Objects::questPanel.Descendant("questProgress");
    progress.Child("count").SetText(fmt::format("{} / {}", claimed, total));
    // Without the casts, 3 of 12 would divide as integers and fill nothing instead of 0.25.
    progress.Descendant("Fill").SetFill(static_cast<float>(claimed) / static_cast<float>(total));
}

}  // namespace quorvane::QuestLooks
