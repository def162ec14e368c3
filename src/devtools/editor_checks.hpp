#pragma once

#include <string>
#include <vector>

#include "engine/routines/routine.hpp"

/// The check of the developers' build that finds texts too small to read.
namespace quorvane::EditorDetector {

/// Logs each shown text of the scene whose font size is below 18, with the names of its first three ancestors.
/// Returns the lines, one for each text.
std::vector<std::string> CheckFontSize();
/// Runs CheckFontSize every 3 s of real time once the main scene is filled.
Routine UpdateOne();

}  // namespace quorvane::EditorDetector
