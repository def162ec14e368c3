#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/enum_names.hpp"
#include "data/fwd.hpp"

namespace quorvane {

namespace Battle {

/// The jewels that a generated battler wears.
enum class TestJewel : std::uint8_t { NoJewel, FullStat, RandomStatFull, FullJewel, RandomMaxUpgradeAndDoubleUp };
/// The skills that a generated battler has.
enum class TestSkill : std::uint8_t { RandomSkill, Heal };
/// Which side of a simulated battle is kept for the next one.
enum class FixCondition : std::uint8_t { NotFixed, WinningFixed, LosingFixed, AllFixed, AllyFixed, EnemyFixed };
/// The battler detail that the debug display would show.
enum class WhatDebug : std::uint8_t { Cooldown, CcResist, LastSkill, Data };

EnumNames MemberNames(TestJewel);
EnumNames MemberNames(TestSkill);
EnumNames MemberNames(FixCondition);
EnumNames MemberNames(WhatDebug);

}  // namespace Battle

/// The developers' switches, read from a settings file. Every key is optional; docs/devtools.md describes each.
struct DeveloperSettings {
    // The random battler generator.
    int testRandomBattlerLevel = 1;
    int addStatPoint = 0;
    int weightStatPercent = 0;
    int addSkillPoint = 0;
    int addSkillNumber = 0;
    int awaken = 0;
    bool uniformlyClass = false;
    bool uniformlyClassAndAtkType = false;
    bool forceUse5thSkill = false;
    bool randomTalent = false;
    Battle::TestSkill skillSet = Battle::TestSkill::RandomSkill;
    bool doNotDuplicateFirstLevelSkill = false;
    bool doNotUseHiding = false;
    bool doNotUseAttributeFlame = false;
    bool doNotUseChiyuGido = false;
    bool testEquipment = false;
    Battle::TestJewel testJewel = Battle::TestJewel::NoJewel;
    bool randomFace = false;
    bool doNotWeirdCharacter = false;

    // The test battle.
    bool useMyCharacters = false;
    std::vector<CharacterPtr> testAlly;
    std::vector<CharacterPtr> testEnemy;
    std::vector<std::string> specificEnemy;
    bool doNotResist = false;
    bool getSkillDebug = false;

    // The balance simulation.
    bool rebattleRandomGame = false;
    Battle::FixCondition fixCondition = Battle::FixCondition::NotFixed;
    int recordStreak = 0;
    int streakMax = 0;
    int partyMemberCount = 0;
    bool doNotDuplicateClass = false;
    bool doNotDuplicateClassItIsEnhancer = false;
    bool fixedSpecificEnemy = false;
    bool saveResult = false;
    std::string fileName;
    bool victoryTeamCapture = false;

    // The developer accounts: each login stays refused until all that it needs is given.
    std::optional<std::string> developerDeviceId;
    std::optional<std::string> testAccountId;
    std::optional<std::string> secondTestAccountId;
};

/// A settings file that cannot be used. The text names the key and the reason: "partyMemberCount: ...".
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a settings file of JSON. Characters in `testAlly` and `testEnemy` are character records, as saved games hold
/// them, so the game's tables must be loaded first. Throws `SettingsError`.
DeveloperSettings LoadDeveloperSettings(const std::filesystem::path& file);
DeveloperSettings ParseDeveloperSettings(std::string_view text);

namespace DevTools {

/// The settings in force. The developers' build loads them once at its start.
DeveloperSettings& Settings();

}  // namespace DevTools
}  // namespace quorvane
