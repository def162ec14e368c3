#pragma once

#include <string>

#include "data/fwd.hpp"

namespace quorvane {

/// The stages are numbered through, and fall into this many groups.
inline constexpr int StageGroupCount = 17;

/// A group's first and last stage; 0 when there is no such group.
int GetMinGroupStage(int group, const Tables& tables = GameTables());
int GetMaxGroupStage(int group, const Tables& tables = GameTables());
/// The group that holds a stage; 0 beyond the last.
int GroupOfStage(int stage, const Tables& tables = GameTables());

namespace Calculator {

/// "3-5" for the fifth stage of the third group; empty beyond the last stage.
std::string GetStageNumberName(int code, const Tables& tables = GameTables());
bool GetStageEnterable(int code, const PlayerData& player = CurrentPlayer());

}  // namespace Calculator

/// How many rows of the raid table are on offer, counted from the first.
int OfferedRaidRows(const PlayerData& player = CurrentPlayer());

}  // namespace quorvane
