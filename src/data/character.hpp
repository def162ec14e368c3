#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/base_stats.hpp"
#include "data/enum_names.hpp"
#include "data/equipment.hpp"
#include "data/fwd.hpp"
#include "data/skill.hpp"
#include "data/talent.hpp"

namespace quorvane {

/// One character of a player's roster, or one monster. A copy shares its equipment; see `Calculator::DeepCopy`.
struct Character : BaseStats {
    enum class Race : std::uint8_t { None, Human, Elf, Orc, DarkElf, Dwarf, Devil, Dragon, Undead };
    enum class Targeting : std::uint8_t { Front, Second, Back };
    enum class Tendency : std::uint8_t { Normal, Haste, Composure };
    enum class LowSpeeding : std::uint8_t { Zero, First, Second, Third, Fourth, Fifth, Sixth, Seventh, Eighth, Ninth };
    enum class BasicAttackType : std::uint8_t { NormalHit, MagicHit, Shove, LifeSteal, Heal, NotAttack };
    enum class MonsterGrade : std::uint8_t { None, NormalMonster, Weak, Elite, Named, Boss, NamedAndElite };
    enum class UseSkillMethod : std::uint8_t { Priority, InOrder };
    enum class UseSkillEfficient : std::uint8_t { Efficient, Careless };
    using Talent = quorvane::Talent;

    static constexpr int MaxLevel = 50;
    static constexpr int MaxAwaken = 4;

    std::string id;            // empty for monsters
    mutable std::string name;  // a placeholder name is resolved on first use: see `ResolveRandomName`
    int level = 0;
    int exp = 0;  // gathered inside the current level
    int maxExp = 0;
    std::string face;      // the portrait shown
    std::string faceReal;  // the portrait whose grade counts
    std::string faceGrade;
    int arenaWinning = 0;
    bool isCreateStone = false;
    int addStatPoint = 0;
    int addSkillPoint = 0;
    int addSkillCount = 0;
    int awaken = 0;

    /// Null when the slot is empty.
    EquipmentPtr weapon, head, top, bottom, gloves, shoes, belt, necklace, ring;
    EquipmentPtr jewel1, jewel2, jewel3, jewel4, jewel5, jewel6;

    std::vector<Talent> talentList;
    std::vector<std::string> usableSkills;  // codes of the learned skills
    std::vector<std::string> skills;        // codes of the equipped skills, in slot order

    Targeting targeting = Targeting::Front;
    Targeting temporaryTargeting = Targeting::Front;  // for the next battle
    Tendency tendency = Tendency::Normal;
    LowSpeeding lowSpeeding = LowSpeeding::Zero;
    BasicAttackType basicAttack = BasicAttackType::NormalHit;
    Race race = Race::Human;
    UseSkillMethod useSkillMethod = UseSkillMethod::Priority;
    UseSkillEfficient useSkillEfficient = UseSkillEfficient::Efficient;
    MonsterGrade monsterGrade = MonsterGrade::None;
    std::string monsterSpecialData;

    Skill::Class mainClass = Skill::Class::None;
    Skill::Class subClass = Skill::Class::None;
    int warrior = 0;
    int rogue = 0;
    int hunter = 0;
    int pyro = 0;
    int cryo = 0;
    int enhancer = 0;
    int curse = 0;
    int holy = 0;

    bool changedStatPointOrSkillPoint = false;
    bool isBattler = false;  // set by `Battler`; one without class points takes its classes from its skills

    /// The experience that fills a level.
    static int GetMaxExp(int level);

    /// The slot that holds pieces of a type. Throws for `Null`.
    EquipmentPtr& Slot(Equipment::EquipType type);
    const EquipmentPtr& Slot(Equipment::EquipType type) const;
    /// 0 for a class that takes no points; setting one throws.
    int ClassPoints(Skill::Class skillClass) const;
    void SetClassPoints(Skill::Class skillClass, int points);
    bool HasTalent(Talent talent) const;

    /// A name that holds "rn:" stands for a random one, which the character keeps once it is drawn.
    bool HasRandomName() const;
    void ResolveRandomName() const;

    /// Sets the six base stats to 1.
    void InitStat();
    /// Takes back all class points but one in the main class, and unequips the skills.
    void InitSkillPoint();
    Skill::Class GetSubClass() const;

    std::string RenderTargeting() const;
    std::string RenderTendency() const;
    std::string RenderBasicAttackType() const;
    std::string RenderRace() const;
    std::string RenderUseSkillMethod() const;
    std::string RenderUseSkillEfficient() const;
    std::string RenderAwaken() const;
    std::string RenderClass() const;
};

using Wave = std::vector<CharacterPtr>;

EnumNames MemberNames(Character::Race);
EnumNames MemberNames(Character::Targeting);
EnumNames MemberNames(Character::Tendency);
EnumNames MemberNames(Character::LowSpeeding);
EnumNames MemberNames(Character::BasicAttackType);
EnumNames MemberNames(Character::MonsterGrade);
EnumNames MemberNames(Character::UseSkillMethod);
EnumNames MemberNames(Character::UseSkillEfficient);

namespace Calculator {

inline int GetMaxExp(int level) {
    return Character::GetMaxExp(level);
}

/// A copy with its own equipment.
CharacterPtr DeepCopy(const Character& character);

}  // namespace Calculator
}  // namespace quorvane
