/*
 * Decides which collection rewards are due from the counts kept in FaceInven, without changing
 * them. There are two tracks: copies of a single portrait climb a ladder of steps, and owning a
 * whole grade pays a fixed set of prizes. In both, the number of rewards already taken selects the
 * next one, so rewards come strictly in order.
 */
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
constexpr int GradeRewardCount = LastRewardedGrade - FirstRewardedGrade + 1;

constexpr Prize SecondGradePrizes[] = {{"createStone", 1}};
constexpr Prize ThirdGradePrizes[] = {{"awkSton4", 1}, {"accessoryStone", 1}};
constexpr Prize FourthGradePrizes[] = {{"createStone", 3}, {"awakenFruit", 5},   {"memoryFruit", 5},
                                       {"statFruit", 50},  {"talentFruit", 200}, {"gold", 50'000}};
// Indexed by grade minus FirstRewardedGrade, so the order here must follow the grades.
constexpr std::array<std::span<const Prize>, GradeRewardCount> GradePrizes{SecondGradePrizes, ThirdGradePrizes,
                                                                           FourthGradePrizes};

}  // namespace

// With one reward taken, the next step asks for 5 copies and at most grade 4: five copies of "d7"
// give 2, while "e7" gives 0 however many are owned. Copies are compared as a total, not used up.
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

int CopiesFor(int reward) {
    return reward >= 1 && reward <= std::ssize(Steps) ? Steps.at(static_cast<std::size_t>(reward) - 1).copies : 0;
}

std::span<const Prize> GradeReward(int grade) {
    // A grade outside 2 to 4 makes at() throw; a lower one wraps to a huge index first.
    return GradePrizes.at(static_cast<std::size_t>(grade - FirstRewardedGrade));
}

// With one taken, only grade 3 is checked, so a complete grade 4 has to wait its turn.
bool IsGradeRewardDue(const FaceInven& faces, int taken) {
    return taken >= 0 && taken < GradeRewardCount && faces.CheckAllCollect(FirstRewardedGrade + taken);
}

}  // namespace quorvane::FaceRewards
