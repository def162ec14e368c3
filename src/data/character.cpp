/*
 * Gives uniform access to a character's equipment slots and class points, and turns its settings
 * into display text. Tables of member pointers map an enum value to the field that holds it, so
 * other code can loop over slots or classes instead of naming each field. The texts work in a
 * similar way: the value of a setting picks a language key by position. Both depend on the order
 * of the enums, so a member added or moved there needs the same change here.
 */
#include "data/character.hpp"

#include <algorithm>

#include "data/character_rules.hpp"
#include "data/data_error.hpp"
#include "data/growth.hpp"
#include "data/localize.hpp"
#include "data/naming.hpp"
#include "platform/log.hpp"

namespace quorvane {
namespace {

// Indexed by level, so it needs exactly one entry for each level from 0 to `MaxLevel`.
constexpr int ExpByLevel[Character::MaxLevel + 1] = {
    1,        1,      4,      8,      13,     18,     25,     33,     42,     54,      // 0 to 9
    95,       143,    202,    273,    357,    459,    580,    726,    902,    1112,    // 10 to 19
    1364,     1937,   2624,   3449,   4439,   5627,   7053,   8763,   10816,  13279,   // 20 to 29
    16235,    22481,  29978,  38973,  49768,  62722,  78266,  96919,  119303, 146163,  // 30 to 39
    178396,   217075, 263490, 319188, 386026, 466231, 562478, 677973, 816568, 982881,  // 40 to 49
    500000000};

// In the order of `Equipment::EquipType` and of `Skill::Class`, both from 1.
constexpr EquipmentPtr Character::* Slots[] = {
    &Character::weapon, &Character::head,   &Character::top,    &Character::bottom,   &Character::gloves,
    &Character::shoes,  &Character::belt,   &Character::ring,   &Character::necklace, &Character::jewel1,
    &Character::jewel2, &Character::jewel3, &Character::jewel4, &Character::jewel5,   &Character::jewel6};
constexpr int Character::* ClassCounters[] = {&Character::warrior, &Character::rogue, &Character::hunter,
                                              &Character::pyro,    &Character::cryo,  &Character::enhancer,
                                              &Character::curse,   &Character::holy};

// Picks the member pointer for an enum value that counts from 1. Value 0 and values past the table
// throw, so a new enum member without an entry here fails with its name instead of reaching a
// wrong field.
template <class Field, std::size_t Size, class Enum>
Field FieldOf(const Field (&fields)[Size], Enum member) {
    const auto number = static_cast<std::size_t>(member);
    if (number < 1 || number > Size) {
        throw DataError{fmt::format("a character has no field for '{}'", EnumName(member))};
    }
    return fields[number - 1];
}

/// The text of a setting, whose keys stand in the order of its values.
template <class Enum>
std::string RenderSetting(Enum value, std::initializer_list<std::string_view> keys) {
    const auto index = static_cast<std::size_t>(value);
    // A value without a key is logged and shown as an empty text; the index is checked first
    // because the list itself checks nothing.
    if (index >= keys.size()) {
        Log::Error("???");
        return {};
    }
    return Localize::Get(keys.begin()[index]);
}

}  // namespace

int Character::GetMaxExp(int level) {
    // Levels out of range use the nearest end: -3 reads the entry of level 0, and 60 that of level
    // 50.
    return ExpByLevel[std::clamp(level, 0, MaxLevel)];
}

EquipmentPtr& Character::Slot(Equipment::EquipType type) {
    return this->*FieldOf(Slots, type);
}

const EquipmentPtr& Character::Slot(Equipment::EquipType type) const {
    return this->*FieldOf(Slots, type);
}

int Character::ClassPoints(Skill::Class skillClass) const {
    // The test comes first because FieldOf throws for a class without a counter; readers get 0
    // instead.
    return IsPlayerClass(skillClass) ? this->*FieldOf(ClassCounters, skillClass) : 0;
}

void Character::SetClassPoints(Skill::Class skillClass, int points) {
    this->*FieldOf(ClassCounters, skillClass) = points;
}

bool Character::HasTalent(Talent talent) const {
    return std::ranges::find(talentList, talent) != talentList.end();
}

bool Character::HasRandomName() const {
    return Contains(name, "rn:");
}

void Character::ResolveRandomName() const {
    if (HasRandomName()) {
        // Possible on a const character because `name` is mutable. The drawn name replaces the
        // marker, so later calls keep it as long as it doesn't hold "rn:" itself.
        name = Calculator::RandomName();
    }
}

void Character::InitStat() {
    for (const BaseStatField& stat : BaseStatFields) {
        this->*stat.value = 1;
    }
}

void Character::InitSkillPoint() {
    for (const Skill::Class skillClass : PlayerClasses) {
        // The main class keeps one point; if it isn't among the player classes, all the counters
        // end at 0.
        SetClassPoints(skillClass, skillClass == mainClass ? 1 : 0);
    }
    changedStatPointOrSkillPoint = true;
    skills.clear();
}

Skill::Class Character::GetSubClass() const {
    // The highest class is worked out from the character on each call and then left out of the
    // search; the stored `subClass` is not read here.
    return Calculator::GetInvestClassNotHighestClass(*this, Calculator::GetHighestClass(*this));
}

std::string Character::RenderTargeting() const {
    return RenderSetting(targeting, {"타겟-맨앞", "타겟-두번째", "타겟-맨뒤"});
}

std::string Character::RenderTendency() const {
    return RenderSetting(tendency, {"성향-일반", "성향-조급", "성향-침착"});
}

std::string Character::RenderBasicAttackType() const {
    // `NotAttack` comes after the five values that have a key here, so it takes the logged, empty
    // path of RenderSetting.
    return RenderSetting(basicAttack, {"공형-물리", "공형-마법", "공형-밀기", "공형-흡혈", "공형-치유"});
}

std::string Character::RenderRace() const {
    const std::string_view word = CharacterRules::RaceWord(race);
    // `None` has no word, and the test keeps an empty key from being looked up.
    return word.empty() ? std::string{} : Localize::Get(word);
}

std::string Character::RenderUseSkillMethod() const {
    return RenderSetting(useSkillMethod, {"스킬사용-우선순위", "스킬사용-순서대로"});
}

std::string Character::RenderUseSkillEfficient() const {
    return RenderSetting(useSkillEfficient, {"스킬효율적사용", "스킬효율고려안함"});
}

std::string Character::RenderAwaken() const {
    // Levels outside 1 to `MaxAwaken` are shown as 0, so RenderSetting doesn't get an index beyond
    // its keys.
    return RenderSetting(awaken >= 1 && awaken <= MaxAwaken ? awaken : 0, {"각0", "각1", "각2", "각3", "각4"});
}

std::string Character::RenderClass() const {
    const Skill::Class highest = Calculator::GetHighestClass(*this);
    const std::string others = Calculator::GetInvestClassNotHighestClassString(*this, highest);
    return Calculator::GetClassName(highest) + (others.empty() ? "" : " / " + others);
}

CharacterPtr Calculator::DeepCopy(const Character& character) {
    // This copies the slot pointers, so at this point both characters still share each piece.
    auto copy = std::make_shared<Character>(character);
    copy->isBattler = false;
    for (const Equipment::EquipType type : AllSlots) {
        // Taken by reference, so that the assignment replaces the pointer inside the copy. Empty
        // slots stay null.
        if (EquipmentPtr& piece = copy->Slot(type)) {
            piece = piece->Copy();
        }
    }
    return copy;
}

}  // namespace quorvane
