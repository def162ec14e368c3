#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/enum_names.hpp"

namespace quorvane {

/// A passive trait of a character. The member's name is its stored form and its language key.
enum class Talent : std::uint8_t {
    Exp5,
    Exp8,
    Exp10,
    Exp15,
    Exp25,
    WarriorSkillDamageUp10,
    WarriorSkillDamageUp25,
    RogueSkillDamageUp10,
    RogueSkillDamageUp25,
    HunterSkillDamageUp10,
    HunterSkillDamageUp25,
    PyroSkillDamageUp10,
    PyroSkillDamageUp25,
    CryoSkillDamageUp10,
    CryoSkillDamageUp25,
    EnhancerSkillDamageUp10,
    EnhancerSkillDamageUp25,
    CurseSkillDamageUp10,
    CurseSkillDamageUp25,
    HolySkillDamageUp10,
    HolySkillDamageUp25,
    InflictDamagedIncrease15,
    ReceiveDamagedReduce30,
    RecoveryDamagedAdd30,
    NatureRecoveryAdd40,
    NotApply7PercentSkillCooldown,
    IncreaseBasicAttackDamage24,
    IncreaseBasicAttackDamage40,
    IncreaseSkillDamage6,
    IncreaseSkillDamage15,
    Endure,
    ReceiveTurnDamageReduce20,
    DoubleAttack15,
    DoubleAttack35,
    StartGauge10,
    RaceHumanAttackUp6,
    RaceElfAttackUp6,
    RaceOrcAttackUp6,
    RaceDarkElfAttackUp6,
    RaceDwarfAttackUp6,
    RaceDevilAttackUp6,
    RaceDragonAttackUp6,
    RaceUndeadAttackUp6,
    RaceHumanMagicAttackUp6,
    RaceElfMagicAttackUp6,
    RaceOrcMagicAttackUp6,
    RaceDarkElfMagicAttackUp6,
    RaceDwarfMagicAttackUp6,
    RaceDevilMagicAttackUp6,
    RaceDragonMagicAttackUp6,
    RaceUndeadMagicAttackUp6,
    RaceHumanDefenseUp35,
    RaceElfDefenseUp35,
    RaceOrcDefenseUp35,
    RaceDarkElfDefenseUp35,
    RaceDwarfDefenseUp35,
    RaceDevilDefenseUp35,
    RaceDragonDefenseUp35,
    RaceUndeadDefenseUp35,
    RaceHumanMagicDefenseUp35,
    RaceElfMagicDefenseUp35,
    RaceOrcMagicDefenseUp35,
    RaceDarkElfMagicDefenseUp35,
    RaceDwarfMagicDefenseUp35,
    RaceDevilMagicDefenseUp35,
    RaceDragonMagicDefenseUp35,
    RaceUndeadMagicDefenseUp35,
    SameRaceAttackUp3,
    SameRaceMagicAttackUp3,
    SameRaceDefenseUp20,
    SameRaceMagicDefenseUp20,
    SpeedUp35FirstPosition,
    SpeedUp50FirstPosition,
    SpeedUp80FirstPosition,
    SpeedUp35SecondPosition,
    SpeedUp50SecondPosition,
    SpeedUp80SecondPosition,
    SpeedUp35LastPosition,
    SpeedUp50LastPosition,
    SpeedUp80LastPosition,
    Rage,
    RecoveryPerAllyDie,
    RecoveryPerTurn1,
    RecoveryPerTurn2,
    Berserk,
    FirstAttackDamage30,
    FirstAttackDamage80,
    ConsumeManaReduce10,
    ConsumeManaReduce25,
    NotConsumeMana15,
    RecoveryManaPerAttack,
    RecoveryHpPerAttack,
    ResistReductionGauge30,
    ResistReductionGauge60,
};

EnumNames MemberNames(Talent);

/// The stored text of a talent list: names (or numbers) joined by "/". Unknown pieces are skipped.
std::vector<Talent> ParseTalents(std::string_view talents);
std::string JoinTalents(std::span<const Talent> talents);

/// The percentage by which the best experience talent of the list raises experience gains.
int TalentExpPercent(std::span<const Talent> talents);

namespace Calculator {

/// A weighted roll that never gives an experience talent.
Talent RandomTalent();
std::string RenderStringTalent(Talent talent);
/// The text of one talent slot, or that of "no talent" for a slot beyond the list.
std::string RenderTalentSlot(std::span<const Talent> talents, int number);

}  // namespace Calculator
}  // namespace quorvane
