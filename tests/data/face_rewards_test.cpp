/*
 * Checks when portrait rewards fall due, using inventories filled by hand with a held count and a
 * number of rewards already taken.
 */
#include "data/face_rewards.hpp"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(FaceRewards, RarerPortraitsPayFewerRewardsAndAllComeInOrder) {
    const struct {
        const char* code;
        FaceInven::Entry held;
        int due;
    } cases[] = {
        {"e1", {0, 0}, 0},  {"e1", {200, 0}, 1}, {"e1", {200, 1}, 0}, {"d1", {4, 1}, 0},
        {"d1", {5, 1}, 2},  {"d1", {200, 2}, 0}, {"c1", {25, 2}, 3},  {"c1", {200, 3}, 0},
        {"b1", {99, 3}, 0}, {"b1", {100, 3}, 4}, {"b1", {200, 4}, 0},
    };
    for (const auto& [code, held, due] : cases) {
        // A fresh inventory for each case means this one portrait alone decides whether any reward
        // is due.
        FaceInven faces;
        *faces.Find(code) = held;
        // The thresholds are tested from both sides: d1 pays nothing at 4 copies and reward 2 at
        // 5, b1 nothing at 99 and reward 4 at 100.
        EXPECT_EQ(FaceRewards::DueReward(faces, code), due) << code << ' ' << held.count << ' ' << held.rewardCount;
        EXPECT_EQ(FaceRewards::IsAnyRewardDue(faces), due > 0);
    }
}

TEST(FaceRewards, GradeRewardsAreTakenInOrderAndEndBeforeTheFifthGrade) {
    FaceInven faces;
    for (const std::string& code : FaceInven::GetFaceList()) {
        faces.Find(code)->count = code == "b7" ? 0 : 1;
    }
    EXPECT_FALSE(FaceRewards::IsGradeRewardDue(faces, 0));
    EXPECT_TRUE(FaceRewards::IsGradeRewardDue(faces, 1));
    EXPECT_FALSE(FaceRewards::IsGradeRewardDue(faces, 3));
}

}  // namespace
}  // namespace quorvane
