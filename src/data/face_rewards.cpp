#include "data/face_rewards.hpp"

#include <algorithm>
#include <array>

namespace quorvane::FaceRewards {
namespace {

struct Step {
    int copies;
    int highestGrade;
};

/// The rarer a portrait, the fewer rewards it pays.
constexpr std::array<Step, 4> Steps{{{1, 5}, {5, 4}, {25, 3}, {100, 2}}};
constexpr int FirstRewardedGrade = 2;
constexpr int GradeRewardCount = 3;

}  // namespace

int DueReward(const FaceInven& faces, std::string_view code) {
    const int taken = faces.GetRewardCount(code);
    if (taken < 0 || taken >= std::ssize(Steps)) {
        return 0;
    }
    const Step next = Steps.at(static_cast<std::size_t>(taken));
    return faces.GetCount(code) >= next.copies && FaceInven::GetGradeNumber(code) <= next.highestGrade ? taken + 1 : 0;
}

bool IsAnyRewardDue(const FaceInven& faces) {
    return std::ranges::any_of(FaceInven::GetFaceList(), [&](const auto& code) { return DueReward(faces, code) > 0; });
}

bool IsGradeRewardDue(const FaceInven& faces, int taken) {
    return taken >= 0 && taken < GradeRewardCount && faces.CheckAllCollect(FirstRewardedGrade + taken);
}

}  // namespace quorvane::FaceRewards
