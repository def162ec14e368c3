/*
 * Turns a Standing into characters that are ready to fight, and into teams of them. A Standing
 * comes from a row of the regions table, picked by stage group or by level. MakeAdventurer then
 * builds one character in a fixed order: level and class, stat points, gear, skills. MakeParty
 * does this along a fixed lineup, while MakeRandomTeam draws classes and skills from the shared
 * dice, so its teams depend on the seed set beforehand. The source tables are loaded on first use
 * and kept for the rest of the run.
 */
#include "support/balance/reference_party.hpp"

#include <algorithm>
#include <array>
#include <filesystem>

#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/skill_rules.hpp"
#include "data/table_files.hpp"
#include "platform/random.hpp"

namespace quorvane::balance {
namespace {

using enum Skill::Class;

constexpr int UpgradesForEachAccessoryUpgrade = 3;
// The order within a row matters, because MakeParty takes the first `size` entries. Cut to three,
// the four rows together still field all eight classes named here.
constexpr std::array<std::array<Skill::Class, 5>, 4> Lineups{{
    {Warrior, Hunter, Holy, Pyromancer, Enhancer},
    {Warrior, Rogue, Cryomancer, Curse, Holy},
    {Warrior, Enhancer, Pyromancer, Hunter, Holy},
    {Warrior, Curse, Holy, Rogue, Cryomancer},
}};

DBProcess Source(const std::string& name) {
    return LoadTable(std::filesystem::path(QUORVANE_TABLE_SOURCES) / (name + ".tsv"));
}

const DBProcess& Regions() {
    static const DBProcess Table = Source("regions");
    return Table;
}

const std::string& BuildCell(Skill::Class skillClass, std::string_view column) {
    // Static, because the function hands out a reference to a cell, which has to outlive the call.
    static const DBProcess Builds = Source("builds");
    return Builds.Cell(Builds.FindRow(ClassWord(skillClass)).value(), column);
}

void Dress(Character& character, const Standing& standing) {
    for (const std::string& line : BuildGear(character.mainClass)) {
        const bool accessory = line == "belt" || line == "ring" || line == "signet" || line == "amulet";
        // Whole division rounds down: at gearUpgrade 8 a ring gets 8 / 3 = 2, while a line that is
        // no accessory gets the full 8.
        const int upgrade = standing.gearUpgrade / (accessory ? UpgradesForEachAccessoryUpgrade : 1);
        // The code is the line followed by the grade, so "belt" at grade 3 is looked up as
        // "belt3".
        const EquipmentPtr piece = EquipmentData::GetEquipmentData(line + std::to_string(standing.gearGrade), upgrade);
        character.Slot(piece->type) = piece;
    }
}

/// Equips the first skills of the list that the character may use. As for a player, a top-tier skill needs a
/// character made with a creation stone, and it takes one at most.
void EquipSkills(Character& character, const std::vector<std::string>& codes) {
    character.skills.clear();
    int topTierSkills = SkillRules::MostTopTierSkills(character);
    for (const std::string& code : codes) {
        const SkillPtr skill = SkillList::GetSkillData(code);
        const bool isTopTier = SkillRules::IsTopTier(*skill);
        // A refused skill is skipped and does not end the search, so a later code can still fill
        // the place. With one top-tier skill allowed and two at the head of the list, the second
        // is passed over and the third code is tried.
        if (std::ssize(character.skills) < Calculator::MaxSkillCount(character) && skill->CheckUsable(character) &&
            (!isTopTier || topTierSkills > 0)) {
            character.skills.push_back(code);
            topTierSkills -= isTopTier ? 1 : 0;
        }
    }
}

}  // namespace

void InvestStatPoints(Character& character) {
    static const DBProcess Roles = Source("roles");
    const int role = Roles.FindRow(BuildCell(character.mainClass, "role")).value();
    const auto need = [&](const BaseStatField& stat) {
        // The role's share divided by the present value, so the largest result marks the stat
        // furthest behind. Shares 3 and 1 at values 10 and 5 give 0.3 and 0.2, and the first stat
        // gets the point. The floor of 1 avoids a division by zero.
        return static_cast<double>(Roles.Int(role, stat.name)) / std::max(character.*stat.value, 1);
    };
    while (Calculator::GetRemainStatPoint(character) > 0) {
        ++(character.*std::ranges::max(BaseStatFields, {}, need).value);
    }
}

std::vector<std::string> BuildSkills(Skill::Class skillClass) {
    return Split(BuildCell(skillClass, "skills"), ",");
}

std::vector<std::string> BuildGear(Skill::Class skillClass) {
    return Split(BuildCell(skillClass, "gear"), ",");
}

Standing StandingAfterGroup(int group) {
    if (group < 1) {
        return {};
    }
    // Groups count from 1 and serve directly as row numbers.
    const auto cell = [group](std::string_view column) { return Regions().Int(group, column); };
    // Filled by position: the order must match the fields of Standing, and since all are ints a
    // swap would still compile.
    return {cell("level"), cell("gearGrade"), cell("gearUpgrade"), cell("awaken"), cell("skillTier")};
}

Standing StandingAtLevel(int level) {
    int group = Regions().LineSize() - 1;
    // Walks back to the last group whose level is not above the given one. With group levels 5, 10
    // and 15, level 12 stops at group 2, and level 4 runs down to 0, a new player's standing.
    while (group > 0 && Regions().Int(group, "level") > level) {
        --group;
    }
    Standing standing = StandingAfterGroup(group);
    standing.level = std::min(level, Character::MaxLevel);
    return standing;
}

CharacterPtr MakeAdventurer(Skill::Class skillClass, const Standing& standing) {
    auto character = std::make_shared<Character>();
    character->level = standing.level;
    character->awaken = standing.awaken;
    character->mainClass = skillClass;
    character->SetClassPoints(skillClass, standing.skillTier);
    character->InitStat();
    InvestStatPoints(*character);
    // Compared after the points are spent, since they help decide which stat is larger. A tie
    // keeps the default attack.
    if (character->intelligence > character->strength) {
        character->basicAttack = Character::BasicAttackType::MagicHit;
    }
    // Grade 0 has to skip Dress, which would otherwise look up codes such as "belt0".
    if (standing.gearGrade > 0) {
        Dress(*character, standing);
    }
    // Last, so that the checks in EquipSkills see the character with its stats and gear.
    EquipSkills(*character, BuildSkills(skillClass));
    return character;
}

Wave MakeParty(const Standing& standing, int size, int variant) {
    Wave party;
    // Variant 5 takes lineup 5 % 4 = 1. `size` must lie between 0 and 5, the length of a lineup.
    for (const Skill::Class skillClass : std::span(Lineups[variant % Lineups.size()]).first(size)) {
        party.push_back(MakeAdventurer(skillClass, standing));
    }
    return party;
}

Wave MakeRandomTeam(const Standing& standing) {
    Wave team(3);
    for (CharacterPtr& member : team) {
        // Each member draws on its own, so a team can hold the same class twice.
        member = MakeAdventurer(GameRandom().Pick(PlayerClasses), standing);
        std::vector<std::string> codes;
        for (int row = 1; row < Game::skillListDB.LineSize(); ++row) {
            if (Game::skillListDB.Cell(row, "클래스") == ClassWord(member->mainClass)) {
                codes.push_back(Game::skillListDB.Cell(row, "code"));
            }
        }
        GameRandom().Shuffle(codes);
        // Replaces the usual skills that MakeAdventurer has equipped. EquipSkills favours the
        // front of the list, so the shuffle is what makes the choice random.
        EquipSkills(*member, codes);
    }
    return team;
}

}  // namespace quorvane::balance
