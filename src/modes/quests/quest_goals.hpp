#pragma once

#include <string>
#include <string_view>

namespace quorvane {

/// The current step of a quest chain, as the window and the tracker put it.
struct QuestGoal {
    std::string title;
    std::string explanation;
    /// A small line below the explanation.
    std::string note;
    /// The label of its picture among the emblems.
    std::string_view emblem;
    /// The shortcut to where it is done (see `FastMove`); empty when there is none.
    std::string_view jump;

    /// How many steps the chain has, and how many of them are claimed.
    int steps = 0;
    int claimed = 0;
    bool complete = false;
    bool hasClaimButton = true;
};

namespace Quest {

/// The first main quest greets the player in words of its own.
inline constexpr std::string_view FirstQuest = "stg:1";

QuestGoal MainGoal();
QuestGoal StageGroupGoal();
QuestGoal ContentsGoal();

}  // namespace Quest
}  // namespace quorvane
