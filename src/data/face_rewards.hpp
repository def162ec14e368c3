#pragma once

#include <string_view>

#include "data/face_inven.hpp"

/// Which rewards of the portrait collection are waiting to be taken.
namespace quorvane::FaceRewards {

/// The number, 1 to 4, of the reward that a portrait's copies have earned next; 0 when none is due.
int DueReward(const FaceInven& faces, std::string_view code);
bool IsAnyRewardDue(const FaceInven& faces);

/// Whether the next of the three rewards for owning a whole grade is due, `taken` of them having been taken.
bool IsGradeRewardDue(const FaceInven& faces, int taken);

}  // namespace quorvane::FaceRewards
