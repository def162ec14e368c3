#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

/// The portrait collection: for each of the codes b1 to e39, the copies owned and the rewards taken for them.
class FaceInven {
public:
    static constexpr int GradeCount = 5;

    struct Entry {
        int count = 0;
        int rewardCount = 0;

        bool operator==(const Entry&) const = default;
    };

    bool operator==(const FaceInven&) const = default;

    /// The collected codes: b1 to b30, c1 to c61, d1 to d57, e1 to e39.
    static const std::vector<std::string>& GetFaceList();
    /// The code of a grade's portrait, counted from 1.
    static std::string CodeOf(int grade, int number);
    /// 1 to 5 for the letters a to e, else 0.
    static int GetGradeNumber(std::string_view itemCode);

    /// Null for a code that is not collected, such as those of the free first grade.
    Entry* Find(std::string_view itemCode);
    int GetCount(std::string_view itemCode) const;
    int GetRewardCount(std::string_view itemCode) const;

    /// How many different portraits of a grade are owned, and whether those are all.
    int GetHavingCount(int grade) const;
    bool CheckAllCollect(int grade) const;

    int GetSecondGradeHavingCount() const { return GetHavingCount(2); }
    int GetThirdGradeHavingCount() const { return GetHavingCount(3); }
    int GetFourthGradeHavingCount() const { return GetHavingCount(4); }
    int GetFifthGradeHavingCount() const { return GetHavingCount(5); }
    bool CheckAllCollectSecondGrade() const { return CheckAllCollect(2); }
    bool CheckAllCollectThirdGrade() const { return CheckAllCollect(3); }
    bool CheckAllCollectFourthGrade() const { return CheckAllCollect(4); }

private:
    static constexpr std::size_t FaceCount = 187;
    std::array<Entry, FaceCount> entries_{};
};

namespace Calculator {

/// The file name of a portrait code: "c12" gives "3 (12)".
std::string GetFaceImageCodeFileName(std::string_view imageCode);
/// The grade, 1 to 5, that a portrait's file name carries; 1 when it carries none.
int GetFaceFrameColorLevelGrade(std::string_view faceImageFileName);

}  // namespace Calculator
}  // namespace quorvane
