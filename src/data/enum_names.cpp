/*
 * Supplies the texts for the enumerations that the templates in the header convert to and from
 * names. `EnumName`, `ParseEnum` and `EnumFromNumber` pass a default value to `MemberNames`, whose
 * type alone selects the overload, and then use a member's number as the index into the returned
 * list. The texts must therefore stand in the order of the enumeration, starting at 0 and without
 * gaps. Some are also used as language keys or matched against table cells, so a changed text can
 * break a lookup elsewhere.
 */
#include "data/enum_names.hpp"

#include "data/player_data.hpp"

// These names are stored in players' records, so renaming one needs a migration.
namespace quorvane {
namespace {

/// Keeps the names of an enumeration, and checks that there is one for each member up to the last.
template <auto Last, class... Texts>
EnumNames Names(const Texts&... texts) {
    // Only the count is checked: two swapped texts still compile and exchange the names of two
    // members. A member added after `Last` goes unnoticed too, unless the template argument is
    // moved to it, and `EnumName` then gives an empty text for it.
    static_assert(sizeof...(Texts) == static_cast<std::size_t>(Last) + 1);
    // The array is static because the returned span only points at it. It is filled on the first
    // call, and its views stay valid since the overloads pass string literals.
    static const std::string_view names[] = {texts...};
    return names;
}

}  // namespace

EnumNames MemberNames(Skill::Class) {
    return Names<Skill::Class::ForMonster>("None", "Warrior", "Rogue", "Hunter", "Pyromancer", "Cryomancer", "Enhancer",
                                           "Curse", "Holy", "ForMonster");
}

// `Equipment` looks these texts up as language keys, so a renamed one needs its translations
// renamed as well. The six jewels must stay adjacent, because `Equipment::GetJewelMainOption`
// counts the socket from `Jewel1`.
EnumNames MemberNames(Equipment::EquipType) {
    return Names<Equipment::EquipType::Jewel6>("Null", "Weapon", "Head", "Top", "Bottom", "Gloves", "Shoes", "Belt",
                                               "Ring", "Necklace", "Jewel1", "Jewel2", "Jewel3", "Jewel4", "Jewel5",
                                               "Jewel6");
}

// `Equipment::GetJewelPrefixName` derives a language key from each text other than "None".
EnumNames MemberNames(Equipment::SpecialJewelStat) {
    return Names<Equipment::SpecialJewelStat::LUK10>(
        "None", "STR1", "STR3", "STR6", "STR10", "DEX1", "DEX3", "DEX6", "DEX10", "INT1", "INT3", "INT6", "INT10",
        "CON1", "CON3", "CON6", "CON10", "WIS1", "WIS3", "WIS6", "WIS10", "LUK1", "LUK3", "LUK6", "LUK10");
}

EnumNames MemberNames(AtkOrMAtk) {
    return Names<AtkOrMAtk::ATKMATK>("Null", "ATK", "MATK", "ATKMATK");
}

// `BuildMonster` parses the race cell of the enemy table with these texts; a cell that matches
// none of them gives `None`.
EnumNames MemberNames(Character::Race) {
    return Names<Character::Race::Undead>("None", "Human", "Elf", "Orc", "DarkElf", "Dwarf", "Devil", "Dragon",
                                          "Undead");
}

EnumNames MemberNames(Character::Targeting) {
    return Names<Character::Targeting::Back>("Front", "Second", "Back");
}

EnumNames MemberNames(Character::Tendency) {
    return Names<Character::Tendency::Composure>("Normal", "Haste", "Composure");
}

// The length of this list is also the limit in `EnumFromNumber`: ten names let the enemy table's
// digits 0 to 9 through.
EnumNames MemberNames(Character::LowSpeeding) {
    return Names<Character::LowSpeeding::Ninth>("Zero", "First", "Second", "Third", "Fourth", "Fifth", "Sixth",
                                                "Seventh", "Eighth", "Ninth");
}

EnumNames MemberNames(Character::BasicAttackType) {
    return Names<Character::BasicAttackType::NotAttack>("NormalHit", "MagicHit", "Shove", "LifeSteal", "Heal",
                                                        "NotAttack");
}

// The order is not one of strength, since `Weak` follows `NormalMonster`, so grades should not be
// compared by number. `NamedAndElite` is a filter for random draws, and `EnemyDB::WhatGrade` never
// returns it.
EnumNames MemberNames(Character::MonsterGrade) {
    return Names<Character::MonsterGrade::NamedAndElite>("None", "NormalMonster", "Weak", "Elite", "Named", "Boss",
                                                         "NamedAndElite");
}

EnumNames MemberNames(Character::UseSkillMethod) {
    return Names<Character::UseSkillMethod::InOrder>("Priority", "InOrder");
}

EnumNames MemberNames(Character::UseSkillEfficient) {
    return Names<Character::UseSkillEfficient::Careless>("Efficient", "Careless");
}

EnumNames MemberNames(PlayerData::StartPosition) {
    return Names<PlayerData::StartPosition::West>("North", "South", "East", "West");
}

EnumNames MemberNames(PlayerData::LabyState) {
    return Names<PlayerData::LabyState::FlipYRotate90>("None", "Rotate90", "Rotate180", "Rotate270", "FlipX", "FlipY",
                                                       "FlipXRotate90", "FlipYRotate90");
}

// A new talent must be inserted here at its place in the enumeration. Put at the end instead, it
// passes the count check but shifts the names of the members in between.
EnumNames MemberNames(Talent) {
    return Names<Talent::ResistReductionGauge60>(
        "Exp5", "Exp8", "Exp10", "Exp15", "Exp25", "WarriorSkillDamageUp10", "WarriorSkillDamageUp25",
        "RogueSkillDamageUp10", "RogueSkillDamageUp25", "HunterSkillDamageUp10", "HunterSkillDamageUp25",
        "PyroSkillDamageUp10", "PyroSkillDamageUp25", "CryoSkillDamageUp10", "CryoSkillDamageUp25",
        "EnhancerSkillDamageUp10", "EnhancerSkillDamageUp25", "CurseSkillDamageUp10", "CurseSkillDamageUp25",
        "HolySkillDamageUp10", "HolySkillDamageUp25", "InflictDamagedIncrease15", "ReceiveDamagedReduce30",
        "RecoveryDamagedAdd30", "NatureRecoveryAdd40", "NotApply7PercentSkillCooldown", "IncreaseBasicAttackDamage24",
        "IncreaseBasicAttackDamage40", "IncreaseSkillDamage6", "IncreaseSkillDamage15", "Endure",
        "ReceiveTurnDamageReduce20", "DoubleAttack15", "DoubleAttack35", "StartGauge10", "RaceHumanAttackUp6",
        "RaceElfAttackUp6", "RaceOrcAttackUp6", "RaceDarkElfAttackUp6", "RaceDwarfAttackUp6", "RaceDevilAttackUp6",
        "RaceDragonAttackUp6", "RaceUndeadAttackUp6", "RaceHumanMagicAttackUp6", "RaceElfMagicAttackUp6",
        "RaceOrcMagicAttackUp6", "RaceDarkElfMagicAttackUp6", "RaceDwarfMagicAttackUp6", "RaceDevilMagicAttackUp6",
        "RaceDragonMagicAttackUp6", "RaceUndeadMagicAttackUp6", "RaceHumanDefenseUp35", "RaceElfDefenseUp35",
        "RaceOrcDefenseUp35", "RaceDarkElfDefenseUp35", "RaceDwarfDefenseUp35", "RaceDevilDefenseUp35",
        "RaceDragonDefenseUp35", "RaceUndeadDefenseUp35", "RaceHumanMagicDefenseUp35", "RaceElfMagicDefenseUp35",
        "RaceOrcMagicDefenseUp35", "RaceDarkElfMagicDefenseUp35", "RaceDwarfMagicDefenseUp35",
        "RaceDevilMagicDefenseUp35", "RaceDragonMagicDefenseUp35", "RaceUndeadMagicDefenseUp35", "SameRaceAttackUp3",
        "SameRaceMagicAttackUp3", "SameRaceDefenseUp20", "SameRaceMagicDefenseUp20", "SpeedUp35FirstPosition",
        "SpeedUp50FirstPosition", "SpeedUp80FirstPosition", "SpeedUp35SecondPosition", "SpeedUp50SecondPosition",
        "SpeedUp80SecondPosition", "SpeedUp35LastPosition", "SpeedUp50LastPosition", "SpeedUp80LastPosition", "Rage",
        "RecoveryPerAllyDie", "RecoveryPerTurn1", "RecoveryPerTurn2", "Berserk", "FirstAttackDamage30",
        "FirstAttackDamage80", "ConsumeManaReduce10", "ConsumeManaReduce25", "NotConsumeMana15",
        "RecoveryManaPerAttack", "RecoveryHpPerAttack", "ResistReductionGauge30", "ResistReductionGauge60");
}

}  // namespace quorvane
