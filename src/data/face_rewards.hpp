#pragma once

#include <array>
#include <span>
#include <string_view>

#include "data/face_inven.hpp"

/// Which rewards of the portrait collection are waiting to be taken.
namespace quorvane::FaceRewards {

/// The number, 1 to 4, of the reward that a portrait's copies have earned next; 0 when none is due.
int DueReward(const FaceInven& faces, std::string_view code);
bool IsAnyRewardDue(const FaceInven& faces);
/// The copies that earn the reward with that number; 0 for any other number.
int CopiesFor(int reward);

/// Owning every portrait of a grade is rewarded for these grades, in this order.
inline constexpr int FirstRewardedGrade = 2;
inline constexpr int LastRewardedGrade = 4;

/// An amount of an item, or of "gold".
struct Prize {
    std::string_view code;
    int count;
};

std::span<const Prize> GradeReward(int grade);

/// What taking every due reward at once reports, in this order: one sum for each. The table FaceReward holds no other.
inline constexpr std::array<std::string_view, 6> SummedCodes{"gold",        "talentFruit", "awkSton",
                                                             "createStone", "awkSton2",    "statFruit"};

/// Whether the next of the three rewards for owning a whole grade is due, `taken` of them having been taken.
bool IsGradeRewardDue(const FaceInven& faces, int taken);

}  // namespace quorvane::FaceRewards
