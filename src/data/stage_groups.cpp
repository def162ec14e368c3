/*
 * Maps stage numbers to groups using the last stage of each group, the only bound read from the
 * table. A group's first stage is the previous group's last plus one; group 0 yields 0, so the
 * first group starts at 1 without a special case.
 */
#include "data/stage_groups.hpp"

#include <fmt/format.h>

#include "data/player_data.hpp"
#include "data/tables.hpp"

namespace quorvane {
namespace {

constexpr int UnclearedRaidsOffered = 3;

bool IsGroup(int group) {
    return group >= 1 && group <= StageGroupCount;
}

}  // namespace

int GetMinGroupStage(int group, const Tables& tables) {
    return IsGroup(group) ? GetMaxGroupStage(group - 1, tables) + 1 : 0;
}

int GetMaxGroupStage(int group, const Tables& tables) {
    return IsGroup(group) ? tables.variousDataDB.GetInt(fmt::format("stg{}max", group)) : 0;
}

// The first group whose last stage is not below the number wins, so the last stages must rise from
// group to group.
int GroupOfStage(int stage, const Tables& tables) {
    for (int group = 1; group <= StageGroupCount; ++group) {
        if (stage <= GetMaxGroupStage(group, tables)) {
            return group;
        }
    }
    return 0;
}

std::string Calculator::GetStageNumberName(int code, const Tables& tables) {
    const int group = GroupOfStage(code, tables);
    // If group 2 ends at stage 40, stage 45 becomes "3-5".
    return group == 0 ? "" : fmt::format("{}-{}", group, code - GetMaxGroupStage(group - 1, tables));
}

// The stage right after the furthest cleared one is open too: with 0 cleared, stage 1 can be
// entered.
bool Calculator::GetStageEnterable(int code, const PlayerData& player) {
    return player.clearedStage >= code - 1;
}

int OfferedRaidRows(const PlayerData& player) {
    return static_cast<int>(player.clearedRaid.size()) + UnclearedRaidsOffered;
}

}  // namespace quorvane
