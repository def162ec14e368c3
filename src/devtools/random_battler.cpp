/*
 * Rolls a random character from the developer settings and turns it into a battler. One attempt
 * draws stats, race, two classes and their points, then talents, skills, equipment and jewels; the
 * class points must come before the skills, because the skill draw depends on them. A character
 * judged too weak is thrown away and a new attempt starts, while a reached retry cap ends the
 * whole call with null. The counters for classes, spreads and skill sets run on across attempts,
 * so the total work of a call stays bounded.
 */
#include "devtools/random_battler.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "data/item_tables.hpp"
#include "data/skill_list.hpp"
#include "data/various_data.hpp"
#include "devtools/test_jewels.hpp"
#include "engine/graphics/sprite.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"

namespace quorvane::Battle {
namespace {

/// Each cap bounds one kind of redraw within a call.
constexpr int AttemptCap = 1499;
// The two class loops count first and stop at this value, which leaves them 1499 real draws per
// call. The skill loop compares before it counts and gets the full 1500 for each character.
constexpr int DrawCap = 1500;
constexpr int SkillSetCap = 1499;
// Both the most points one class may hold and the class level of the highest skills.
constexpr int LastClassPoint = 5;
constexpr int TestEquipmentUpgrade = 30;
constexpr int SkillsFromLevel = 22;  // where forceUse5thSkill starts to count

/// The class counters in the order of the generator's slots 1 to 8. Slots 6 and 7 are Curse and Enhancer.
struct ClassSlot {
    int Character::* counter;
    Skill::Class skillClass;
};
// The order carries meaning: slots 1 to 3 are the physical ones, slot 7 must stay Enhancer, and
// where several classes qualify the earlier slot wins.
const std::array<ClassSlot, 8> Slots{{
    {&Character::warrior, Skill::Class::Warrior},
    {&Character::rogue, Skill::Class::Rogue},
    {&Character::hunter, Skill::Class::Hunter},
    {&Character::pyro, Skill::Class::Pyromancer},
    {&Character::cryo, Skill::Class::Cryomancer},
    {&Character::curse, Skill::Class::Curse},
    {&Character::enhancer, Skill::Class::Enhancer},
    {&Character::holy, Skill::Class::Holy},
}};
constexpr int PhysicalSlots = 3;
constexpr int EnhancerSlot = 7;

const std::array Races{Character::Race::Human,  Character::Race::Elf,    Character::Race::DarkElf,
                       Character::Race::Orc,    Character::Race::Undead, Character::Race::Devil,
                       Character::Race::Dragon, Character::Race::Dwarf};

const std::array<int BaseStats::*, 6> StatNumbers{&BaseStats::strength,     &BaseStats::dexterity,
                                                  &BaseStats::constitution, &BaseStats::luck,
                                                  &BaseStats::wisdom,       &BaseStats::intelligence};

const std::array TestEquipment{"marhwa", "head3", "hum17", "pan19", "glov9", "sh6", "nec6", "rin2", "bel5"};

/// Counts by level: {from level, count}, highest first.
struct Step {
    int fromLevel;
    int count;
};
// The entries must stay highest first, because ByLevel takes the first one that the level reaches.
// Level 22 gives 5 class points and 4 skills; level 6 is below every class point step and gives 1
// point, but 2 skills.
constexpr std::array<Step, 5> ClassPointSteps{{{50, 6}, {22, 5}, {17, 4}, {12, 3}, {7, 2}}};
constexpr std::array<Step, 5> SkillCountSteps{{{45, 6}, {24, 5}, {16, 4}, {10, 3}, {5, 2}}};

int ByLevel(std::span<const Step> steps, int level) {
    const auto step = std::ranges::find_if(steps, [level](const Step& entry) { return level >= entry.fromLevel; });
    return step == steps.end() ? 1 : step->count;
}

/// The counters that live for one call.
struct Counters {
    // These are created once per call of CreateRandomBattler and are not reset between attempts.
    int attempts = 0;
    int classDraws = 0;
    int classSpreads = 0;
    int skillSets = 0;
};

struct ClassPair {
    int first = 0;
    int second = 0;
    // Set only when uniformlyClass is on and the first slot is 1 to 3; it is passed on to the
    // choice of jewels.
    bool physical = false;
};

// Slots count from 1. A slot outside 1 to 8 makes at() throw instead of touching another field.
int& Counter(Character& character, int slot) {
    return character.*Slots.at(static_cast<std::size_t>(slot) - 1).counter;
}

void SpreadStats(Character& character, const DeveloperSettings& settings) {
    // Level 10 with addStatPoint 5 gives 5 + 20 - 2 = 23 points. The lower bound of 0 covers a
    // negative setting.
    const int points = std::max(settings.addStatPoint + 2 * character.level - 2, 0);
    const int favoured = GameRandom().Between(1, 6);
    for (int point = 0; point < points; ++point) {
        // The favoured stat can also come up in the even draw. At a weight of 40 it gets 40% plus
        // a sixth of the other 60%, so about half of the points.
        const bool toFavoured = GameRandom().Between(1, 100) <= settings.weightStatPercent;
        const int stat = toFavoured ? favoured : GameRandom().Between(1, 6);
        ++(character.*StatNumbers.at(static_cast<std::size_t>(stat) - 1));
    }
}

// Draws the partner for the first class. It may return the same slot again; DrawClasses then
// redraws the whole pair.
int SecondSlot(int first, bool uniformlyClass, bool& physical) {
    if (!uniformlyClass) {
        return GameRandom().Between(1, 8);
    }
    if (first <= PhysicalSlots) {
        physical = true;
        // Here 1 to 3 are the physical slots themselves and 4 stands for the Enhancer, so a
        // physical class is never paired with slots 4, 5, 6 or 8.
        const int drawn = GameRandom().Between(1, 4);
        return drawn == 4 ? EnhancerSlot : drawn;
    }
    if (first == EnhancerSlot) {
        // The result is dropped, but the draw still takes a number from the generator; without it
        // the later draws would get different numbers.
        static_cast<void>(GameRandom().Between(1, 8));
        return GameRandom().Between(1, 8);
    }
    static constexpr std::array Magical{4, 5, 6, 8, 7};
    return Magical.at(static_cast<std::size_t>(GameRandom().Between(1, 5)) - 1);
}

std::optional<ClassPair> DrawClasses(Counters& counters, bool uniformlyClass) {
    ClassPair pair;
    do {
        if (++counters.classDraws >= DrawCap) {
            Log::Developer("repoint 무한 반복");
            return std::nullopt;
        }
        // Cleared on every pass, since a rejected pair may have set it.
        pair.physical = false;
        pair.first = GameRandom().Between(1, 8);
        pair.second = SecondSlot(pair.first, uniformlyClass, pair.physical);
    } while (pair.first == pair.second);
    return pair;
}

// No class may exceed 5 points, and with forceUse5thSkill from level 22 on one class must have
// exactly 5. Without added points, level 22 has 5 points and only 5-0 passes; level 50 has 6, so
// 6-0 is refused and 5-1 passes. More than 10 points cannot be split between two classes within
// the limit, so such a total ends at the cap.
bool SpreadAccepted(const Character& character, const DeveloperSettings& settings) {
    const auto points = [&](const ClassSlot& slot) { return character.*slot.counter; };
    if (std::ranges::any_of(Slots, [&](const ClassSlot& slot) { return points(slot) > LastClassPoint; })) {
        return false;
    }
    const bool noneAtFive = std::ranges::none_of(Slots, [&](const ClassSlot& slot) { return points(slot) >= 5; });
    return !settings.forceUse5thSkill || character.level < SkillsFromLevel || !noneAtFive;
}

bool SpreadClassPoints(Character& character, const ClassPair& pair, int classPoints, Counters& counters,
                       const DeveloperSettings& settings) {
    do {
        if (++counters.classSpreads >= DrawCap) {
            Log::Developer("reinvest 무한 반복");
            return false;
        }
        // All eight counters go back to 0 before each try, otherwise the points of a refused
        // spread would add up.
        for (const ClassSlot& slot : Slots) {
            character.*slot.counter = 0;
        }
        for (int point = 0; point < classPoints; ++point) {
            ++Counter(character, GameRandom().Between(1, 2) == 1 ? pair.first : pair.second);
        }
    } while (!SpreadAccepted(character, settings));
    return true;
}

// Each of the four level thresholds that the character has reached adds one talent; nothing here
// rules out drawing the same one twice.
void GiveTalents(Character& character) {
    for (const char* key : {"tal1", "tal2", "tal3", "tal4"}) {
        if (character.level >= Calculator::GetIntVariousData(key)) {
            character.talentList.push_back(Calculator::RandomTalent());
        }
    }
}

// The order is that of PlayerClasses, not of Slots, so the result must not be indexed with a slot
// number.
std::array<int, PlayerClasses.size()> PointsOf(const Character& character) {
    std::array<int, PlayerClasses.size()> points{};
    for (std::size_t index = 0; index < PlayerClasses.size(); ++index) {
        points.at(index) = character.ClassPoints(PlayerClasses.at(index));
    }
    return points;
}

/// One set of random skills. The markers say whether a skill of class level 1 or 5 was taken.
struct SkillSet {
    bool firstLevel = false;
    bool fifthLevel = false;
};

// A skill is turned down if the character has it already, if a setting excludes it by its code, if
// it would be a second one of class level 5, or, with doNotDuplicateFirstLevelSkill, a second one
// of class level 1.
bool Refused(const Skill& skill, const Character& character, const SkillSet& set, const DeveloperSettings& settings) {
    const std::array<std::pair<bool, const char*>, 3> unwanted{{{settings.doNotUseHiding, "은신"},
                                                                {settings.doNotUseAttributeFlame, "속성 부여 : 화염"},
                                                                {settings.doNotUseChiyuGido, "치유의 기도"}}};
    return std::ranges::count(character.skills, skill.code) > 0 ||
           std::ranges::any_of(unwanted,
                               [&](const auto& entry) { return entry.first && skill.code == entry.second; }) ||
           (skill.skillRequireClassLevel == LastClassPoint && set.fifthLevel) ||
           (settings.doNotDuplicateFirstLevelSkill && skill.skillRequireClassLevel == 1 && set.firstLevel);
}

/// Fills the skill slots. A slot for which no acceptable skill comes up stays empty.
SkillSet DrawSkillSet(Character& character, int skillCount, int& draws, const DeveloperSettings& settings) {
    character.skills.clear();
    SkillSet set;
    const std::vector<Skill::Class> classes = ThisCharacterClasses(character);
    const auto points = PointsOf(character);
    for (int slot = 0; slot < skillCount; ++slot) {
        // The count of draws belongs to the caller and runs on across slots and sets. Once it is
        // used up, the remaining slots stay empty.
        while (draws < DrawCap) {
            ++draws;
            const SkillPtr skill = SkillList::RandomSkill(character.level, classes, points);
            if (!skill) {
                break;  // nothing fits this character: the slot stays empty
            }
            if (!Refused(*skill, character, set, settings)) {
                character.skills.push_back(skill->code);
                set.firstLevel = set.firstLevel || skill->skillRequireClassLevel == 1;
                set.fifthLevel = set.fifthLevel || skill->skillRequireClassLevel == LastClassPoint;
                break;
            }
        }
    }
    return set;
}

// Draws whole sets until one is acceptable. Without the need for a class level 5 skill the first
// set passes, even with empty slots. With it, a set without such a skill is dropped; when the
// draws run out, the following sets are empty and the loop runs on to its cap and fails.
bool GiveRandomSkills(Character& character, int skillCount, Counters& counters, const DeveloperSettings& settings) {
    int draws = 0;
    while (true) {
        if (++counters.skillSets > SkillSetCap) {
            Log::Developer("스킬 선택 실패");
            return false;
        }
        const SkillSet set = DrawSkillSet(character, skillCount, draws, settings);
        const bool needsFifth = settings.forceUse5thSkill && character.level >= SkillsFromLevel;
        if (!needsFifth || set.fifthLevel) {
            return true;
        }
    }
}

void WearTestEquipment(Character& character) {
    for (const char* code : TestEquipment) {
        EquipmentPtr piece = EquipmentData::GetEquipmentData(code, TestEquipmentUpgrade, false);
        // The piece's own type picks the slot, so a later code of the same type would replace an
        // earlier one.
        character.Slot(piece->type) = std::move(piece);
    }
}

// Returns the first class in slot order whose points lie between low and high, both included, or
// None.
Skill::Class FirstClass(const Character& character, std::span<const ClassSlot> slots, int low, int high) {
    const auto found = std::ranges::find_if(slots, [&](const ClassSlot& slot) {
        const int points = character.*slot.counter;
        return points >= low && points <= high;
    });
    return found == slots.end() ? Skill::Class::None : found->skillClass;
}

BattlerPtr BuildBattler(const Character& character) {
    BattlerPtr battler = MakeBattler(character);
    // Magic is chosen only when it is strictly higher; a tie gives the normal hit.
    battler->basicAttack = battler->GetAtk() < battler->GetMatk() ? Character::BasicAttackType::MagicHit
                                                                  : Character::BasicAttackType::NormalHit;
    battler->mainClass = FirstClass(*battler, Slots, LastClassPoint, std::numeric_limits<int>::max());
    // A Warrior point takes precedence for the subclass, whatever the other class holds. Rogue 5
    // and Warrior 1 give main Rogue and sub Warrior; Warrior 3 and Pyromancer 2 give no main class
    // and sub Warrior.
    if (battler->mainClass != Skill::Class::Warrior && battler->warrior >= 1) {
        battler->subClass = Skill::Class::Warrior;
    } else {
        battler->subClass = FirstClass(*battler, std::span{Slots}.subspan(1), 1, LastClassPoint - 1);
    }
    return battler;
}

// Refused asks for a new attempt, Failed means that a cap was reached and ends the call.
enum class Attempt : std::uint8_t { Made, Refused, Failed };

Attempt Generate(Character& character, Counters& counters, const DeveloperSettings& settings) {
    character.level = settings.testRandomBattlerLevel;
    // The stats are initialised first, because SpreadStats only adds to them.
    character.InitStat();
    SpreadStats(character, settings);
    character.race = Races.at(static_cast<std::size_t>(GameRandom().Between(1, 8)) - 1);
    const int classPoints = settings.addSkillPoint + ByLevel(ClassPointSteps, character.level);
    const int skillCount = settings.addSkillNumber + ByLevel(SkillCountSteps, character.level);
    const std::optional<ClassPair> pair = DrawClasses(counters, settings.uniformlyClass);
    if (!pair || !SpreadClassPoints(character, *pair, classPoints, counters, settings)) {
        return Attempt::Failed;
    }
    if (settings.randomTalent) {
        GiveTalents(character);
    }
    // The healing test fixes the skill list and skips the random draw, so the skill caps cannot
    // end this case.
    if (settings.skillSet == TestSkill::Heal) {
        character.skills = {"힐"};
    } else if (!GiveRandomSkills(character, skillCount, counters, settings)) {
        return Attempt::Failed;
    }
    if (settings.testEquipment) {
        WearTestEquipment(character);
    }
    GiveTestJewels(character, settings.testJewel, pair->physical, settings.uniformlyClassAndAtkType);
    character.awaken = settings.awaken;
    if (settings.randomFace) {
        character.face = GetRandomFace();
    }
    // The check comes last because it judges the finished character, and it runs only when the
    // setting asks for it.
    return settings.doNotWeirdCharacter && IsTooWeak(character) ? Attempt::Refused : Attempt::Made;
}

}  // namespace

BattlerPtr CreateRandomBattler(const DeveloperSettings& settings) {
    Counters counters;
    while (true) {
        if (counters.attempts >= AttemptCap) {
            Log::Developer("캐릭터 생성 실패, DoNotWeirdCharacter를 해제하거나 다시 시도하세요");
            return nullptr;
        }
        ++counters.attempts;
        // A new object for each attempt keeps talents and points of a refused character out of the
        // next one.
        Character character;
        switch (Generate(character, counters, settings)) {
            case Attempt::Made:
                return BuildBattler(character);
            case Attempt::Failed:
                // The cap that was hit has already written its log line.
                return nullptr;
            case Attempt::Refused:
                break;
        }
    }
}

std::string DrawQualifyingName(const std::vector<std::string>& names) {
    // Holds pointers into `names`, which outlives them; only the drawn name is copied on return.
    std::vector<const std::string*> qualifying;
    for (const std::string& name : names) {
        if (!name.empty() && name.find("temporary") == std::string::npos) {
            qualifying.push_back(&name);
        }
    }
    return qualifying.empty() ? std::string{} : *GameRandom().Pick(qualifying);
}

std::string GetRandomFace() {
    static std::vector<std::string> names;
    // The names are loaded on the first call and kept. If none were found, the next call looks
    // again.
    if (names.empty()) {
        for (const Sprite& face : Sprite::LoadAll("Face")) {
            names.push_back(face.Name());
        }
    }
    return DrawQualifyingName(names);
}

std::vector<Skill::Class> ThisCharacterClasses(const Character& character) {
    std::vector<Skill::Class> classes;
    for (const ClassSlot& slot : Slots) {
        if (character.*slot.counter >= 1) {
            classes.push_back(slot.skillClass);
        }
    }
    return classes;
}

}  // namespace quorvane::Battle
