/*
 * Builds the tutorial's characters from constant sheets. Each function picks a sheet and Make
 * copies it into a new Character, so whatever a fight does to one leaves the sheet and later calls
 * untouched. Names are looked up at each call; recruits and the presets are left without one.
 */
#include "battleflow/tutorial/cast.hpp"

#include "data/localize.hpp"
#include "data/strings.hpp"

namespace quorvane::Tutorial {
namespace {

using enum Character::BasicAttackType;
using Race = Character::Race;

struct Sheet {
    int level;
    BaseStats stats;
    std::string_view face;
    // Skill names parted by commas, without spaces after them, which Make splits into a list.
    std::string_view skills;
    Character::BasicAttackType basicAttack = NormalHit;
    Race race = Race::Human;
};

constexpr Sheet Ethan{24, {3, 15, 0, 13, 1, 240}, "1 (3)", "소용돌이,박살내기,휩쓸기"};
constexpr Sheet Lily{24, {1, 14, 0, 3, 13, 240}, "1 (4)", "유성우,헬파이어,화염지대"};
constexpr Sheet Noah{24, {1, 13, 0, 3, 3, 240}, "3 (33)", "피의 저주,빙정폭발,냉각지대"};

constexpr Sheet Veteran{25, {31, 7, 31, 4, 4, 2}, "3 (15)", "화염지대,회피기동", NormalHit, Race::Dwarf};
constexpr Sheet Legend{50, {100, 24, 100, 50, 10, 2}, "3 (15)", "화염구,화염 숨결,점화", MagicHit, Race::Dwarf};
constexpr Sheet Sister{25, {31, 20, 60, 45, 45, 2}, "3 (10)", "치유의 물결,힐,얼리기,오라 볼트", MagicHit, Race::Dwarf};
// The face is empty because Lv1Character puts in the caller's on a copy.
constexpr Sheet Recruit{5, {15, 1, 1, 1, 1, 1}, "", "가르기"};

constexpr Sheet Tanker{25, {31, 1, 1, 60, 15, 10}, "3 (18)", "방패 올리기,머리 부수기,진군,수호자의 일격,휩쓸기"};
constexpr Sheet Dealer{25, {75, 1, 1, 25, 15, 10}, "3 (20)", "분쇄,헤드샷,꿰뚫기"};
constexpr Sheet MagicDealer{25, {1, 1, 75, 25, 15, 10}, "4 (25)", "화염구,화염 채찍,화염격,작열 광선", MagicHit};
constexpr Sheet Cryomancer{25, {1, 1, 65, 35, 15, 10}, "5 (1)", "얼리기,얼음 송곳,급속 냉각,냉각지대", MagicHit};
constexpr Sheet Healer{25, {1, 1, 75, 25, 15, 10}, "2 (13)", "치유의 물결,힐,빛의 수호,재활성화", MagicHit};
constexpr Sheet StrongCharacter{35, {55, 1, 1, 55, 10, 10}, "3 (26)", "절개,찢어발기기,동맥 절단,습격,암습,파열"};
// The order has to match PresetKeys, since an answer picks by position. The assertion below
// compares just the sizes and would not notice two entries swapped.
constexpr std::array Presets{Tanker, Dealer, MagicDealer, Cryomancer, Healer, StrongCharacter};
static_assert(Presets.size() == PresetKeys.size());

CharacterPtr Make(const Sheet& sheet, std::string name = {}) {
    auto character = std::make_shared<Character>();
    // Assigns the base part alone; the members not set below keep the defaults of a new Character.
    static_cast<BaseStats&>(*character) = sheet.stats;
    character->name = std::move(name);
    character->level = sheet.level;
    character->face = sheet.face;
    character->skills = Split(sheet.skills, ",");
    character->basicAttack = sheet.basicAttack;
    character->race = sheet.race;
    return character;
}

}  // namespace

Wave TutorialSetAlly() {
    return {Make(Ethan, Localize::Get("튜토리얼영웅1")), Make(Lily, Localize::Get("튜토리얼영웅2")),
            Make(Noah, Localize::Get("튜토리얼영웅3"))};
}

CharacterPtr TutorialSetGreatAlly() {
    return Make(Veteran, Localize::Get("도우미이름1"));
}

CharacterPtr TutorialLevelUpSetGreatAlly() {
    return Make(Legend, Localize::Get("도우미이름1"));
}

CharacterPtr TutorialSetGreatAlly2() {
    return Make(Sister, Localize::Get("도우미이름2"));
}

CharacterPtr Lv1Character(std::string_view face) {
    Sheet sheet = Recruit;
    sheet.face = face;
    return Make(sheet);
}

CharacterPtr Preset(int answer) {
    // Answer 1 takes the first entry and 6 the last. An answer of 0 wraps round to a huge index,
    // so it throws like 7 instead of reading outside the array.
    return Make(Presets.at(static_cast<std::size_t>(answer) - 1));
}

}  // namespace quorvane::Tutorial
