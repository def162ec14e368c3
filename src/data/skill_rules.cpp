/*
 * Decides which skills a player may learn or equip and what they cost, from the records and tables
 * passed in; it keeps no state and changes none of them. A skill is open when both its class and
 * its tier are: the class depends on the furthest cleared stage, the tier on the highest character
 * level. The required values come from variousDataDB, while prices are fixed here.
 */
#include "data/skill_rules.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/growth.hpp"
#include "data/player_data.hpp"
#include "data/tables.hpp"

namespace quorvane::SkillRules {
namespace {

// Indexed by tier minus one, so tier 3 costs 300. The size follows TopTier: raising that without
// adding a price here would leave a zero at the end and make the new tier free.
constexpr std::array<int, TopTier> TierPrices{10, 40, 300, 2'400, 13'000};
constexpr int NotForSale = 9'999'999;

bool IsTier(int tier) {
    return tier >= 1 && tier <= TopTier;
}

}  // namespace

std::vector<std::string> PlayerSkills(const Tables& tables) {
    const SkillList& table = tables.skillListDB;
    std::vector<std::string> codes;
    for (int row = 1; row < table.LineSize(); ++row) {
        // The whole class cell is compared, so "몹전용-화염" does not match the class word "화염" and
        // stays out of the list. A tier cell that is blank or not a number counts as 0, which is
        // no tier, and drops the row as well.
        if (std::ranges::count(PlayerClasses, table.Cell(row, "클래스"), ClassWord) > 0 &&
            IsTier(TryParseInt(table.Cell(row, "요구레벨")).value_or(0))) {
            codes.push_back(table.Cell(row, "code"));
        }
    }
    return codes;
}

int GetSkillPrice(const Skill& skill) {
    const int tier = skill.skillRequireClassLevel;
    return IsTier(tier) ? TierPrices.at(static_cast<std::size_t>(tier) - 1) : NotForSale;
}

bool IsClassOpen(Skill::Class skillClass, const PlayerData& player, const Tables& tables) {
    const auto hasCleared = [&](std::string_view key) {
        return player.clearedStage >= tables.variousDataDB.GetInt(key);
    };
    switch (skillClass) {
        case Skill::Class::Warrior:
            return true;
        case Skill::Class::Rogue:
            return hasCleared("RogueUnlock");
        case Skill::Class::Hunter:
            return hasCleared("HunterUnlock");
        // The remaining player classes share one requirement. None and ForMonster must stay closed
        // however far the player is, hence the IsPlayerClass test.
        default:
            return IsPlayerClass(skillClass) && hasCleared("AnotherUnlock");
    }
}

// Tier 3 reads the key "Level3SkillUnlock". Tier 1 has no key and gives 0, so it is open from the
// start.
int TierUnlockLevel(int tier, const Tables& tables) {
    return tier > 1 && tier <= TopTier ? tables.variousDataDB.GetInt(fmt::format("Level{}SkillUnlock", tier)) : 0;
}

// Compares with the level of this tier alone; lower tiers are not checked on the way.
bool IsTierOpen(int tier, const PlayerData& player, const Tables& tables) {
    return Calculator::GetCharactersHighestLevel(player) >= TierUnlockLevel(tier, tables);
}

// The points a character holds in the class play no part here.
bool IsOpen(const Skill& skill, const PlayerData& player, const Tables& tables) {
    return IsClassOpen(skill.skillClass, player, tables) && IsTierOpen(skill.skillRequireClassLevel, player, tables);
}

bool IsTopTier(const Skill& skill) {
    return skill.skillRequireClassLevel == TopTier;
}

int MostTopTierSkills(const Character& character) {
    return character.isCreateStone ? 1 : 0;
}

int CountTopTierSkills(std::span<const std::string> codes, const Tables& tables) {
    // A code that is listed twice counts twice. GetSkta returns null for a blank or unknown code,
    // so the pointer is tested before its tier is read.
    return static_cast<int>(std::ranges::count_if(codes, [&tables](const std::string& code) {
        const SkillPtr skill = tables.skillListDB.GetSkta(code, tables.language);
        return skill && IsTopTier(*skill);
    }));
}

bool HasLearned(const Character& character, const Skill& skill) {
    return std::ranges::count(character.usableSkills, skill.name) > 0;
}

bool IsUsing(const Character& character, const Skill& skill) {
    return std::ranges::count(character.skills, skill.name) > 0;
}

}  // namespace quorvane::SkillRules
