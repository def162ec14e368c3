/*
 * Maps portrait codes to places in the fixed array of a player's collection and answers counts
 * from it. The list of codes is generated once from the number of portraits in each grade, and an
 * index built from that list turns a code into its array position. Lookups by code go through that
 * index, so a code outside the list counts as not owned. The two Calculator functions translate
 * between codes and image file names.
 */
#include "data/face_inven.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "data/strings.hpp"

namespace quorvane {
namespace {

// By grade. The first grade is free for everyone, so it is not collected.
constexpr std::string_view GradeLetters = "abcde";
// The sum, 30 + 61 + 57 + 39 = 187, must equal FaceInven::FaceCount, or positions and array no
// longer match.
constexpr int CollectedFaces[] = {0, 30, 61, 57, 39};
constexpr int GradeCount = FaceInven::GradeCount;

int CollectedOfGrade(int grade) {
    return grade >= 1 && grade <= GradeCount ? CollectedFaces[grade - 1] : 0;
}

// Needs a grade from 1 to 5. Grade 0 would wrap to a huge position and make substr throw.
std::string_view LetterOf(int grade) {
    return GradeLetters.substr(static_cast<std::size_t>(grade) - 1, 1);
}

std::string FileNamePrefix(int grade) {
    return fmt::format("{} (", grade);
}

// Positions follow the list: b1 is 0, b30 is 29 and c1 is 30. Changing the number of portraits in
// one grade therefore moves the entries of all later grades.
std::optional<std::size_t> PositionOf(std::string_view code) {
    static const StringMap<std::size_t> positions = [] {
        StringMap<std::size_t> index;
        for (const std::string& face : FaceInven::GetFaceList()) {
            index.emplace(face, index.size());
        }
        return index;
    }();
    const auto found = positions.find(code);
    return found == positions.end() ? std::nullopt : std::optional{found->second};
}

}  // namespace

// Grade 1 adds nothing because its count is 0. The list is built on first use and the reference
// stays valid afterwards.
const std::vector<std::string>& FaceInven::GetFaceList() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> list;
        for (int grade = 1; grade <= GradeCount; ++grade) {
            for (int number = 1; number <= CollectedOfGrade(grade); ++number) {
                list.push_back(CodeOf(grade, number));
            }
        }
        return list;
    }();
    return codes;
}

std::string FaceInven::CodeOf(int grade, int number) {
    return fmt::format("{}{}", LetterOf(grade), number);
}

// Tries the letters from a to e, and the first one found decides.
int FaceInven::GetGradeNumber(std::string_view itemCode) {
    for (int grade = 1; grade <= GradeCount; ++grade) {
        if (Contains(itemCode, LetterOf(grade))) {
            return grade;
        }
    }
    return 0;
}

// The pointer leads into this object's own array, so it must not outlive the collection.
FaceInven::Entry* FaceInven::Find(std::string_view itemCode) {
    const auto position = PositionOf(itemCode);
    return position ? &entries_.at(*position) : nullptr;
}

int FaceInven::GetCount(std::string_view itemCode) const {
    const auto position = PositionOf(itemCode);
    return position ? entries_.at(*position).count : 0;
}

int FaceInven::GetRewardCount(std::string_view itemCode) const {
    const auto position = PositionOf(itemCode);
    return position ? entries_.at(*position).rewardCount : 0;
}

int FaceInven::GetHavingCount(int grade) const {
    return static_cast<int>(std::ranges::count_if(
        GetFaceList(), [&](const std::string& code) { return GetGradeNumber(code) == grade && GetCount(code) > 0; }));
}

// For grade 1 both counts are 0, so the answer is true without a single portrait.
bool FaceInven::CheckAllCollect(int grade) const {
    return GetHavingCount(grade) == CollectedOfGrade(grade);
}

// For "c12" the letter becomes "3 (", giving "3 (12", and the bracket is closed at the end. Text
// without a grade letter comes back unchanged.
std::string Calculator::GetFaceImageCodeFileName(std::string_view imageCode) {
    const int grade = FaceInven::GetGradeNumber(imageCode);
    return grade == 0 ? std::string{imageCode} : ReplaceAll(imageCode, LetterOf(grade), FileNamePrefix(grade)) + ")";
}

int Calculator::GetFaceFrameColorLevelGrade(std::string_view faceImageFileName) {
    for (int grade = 1; grade <= GradeCount; ++grade) {
        if (Contains(faceImageFileName, FileNamePrefix(grade))) {
            return grade;
        }
    }
    return 1;
}

}  // namespace quorvane
