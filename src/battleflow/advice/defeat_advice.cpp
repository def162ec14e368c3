/*
 * Turns the remains of a lost battle into a short list of likely reasons. AdviseOn walks a table
 * of checks in order. Each check that finds something adds its tip and its weight to a running
 * count, and the walk stops once the count reaches the limit. The place in the table is therefore
 * the priority. Checks read the player's present data as well as the defeat, so the advice depends
 * on when it is asked for.
 */
#include "battleflow/advice/defeat_advice.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include <fmt/format.h>

#include "battle/battler.hpp"
#include "data/equipment_rules.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"

namespace quorvane {
namespace {

using std::ranges::any_of;

// A limit on weight, not on tips: four tips fit only if each weighs 1.
constexpr int SolutionMax = 4;

/// The quests after which the player has been shown each thing.
constexpr int GearQuest = 12;
constexpr int GearUpgradeQuest = 21;
constexpr int JewelQuest = 30;
constexpr int JewelUpgradeQuest = 31;

// Derives from Defeat so that tests of single characters can take it as a plain Defeat, while
// checks on the party also see the count.
struct Inquest : Defeat {
    /// The weight of the tips found so far.
    int solutionCount = 0;
};

// Faults of the party as a whole.

bool NotFullParty(const Inquest& inquest) {
    const auto size = std::ssize(inquest.useCharacters);
    const auto roster = std::ssize(Game::player->characters);
    // A party with free places is excused only if it is the whole roster and no createStone is
    // held. With a limit of 5, sending 3 of 3 characters is excused, but sending 3 of 4 is not.
    return size < inquest.maxParty &&
           (size != roster || inquest.maxParty < roster || Game::player->itemList.createStone > 0);
}

bool NoHealer(const Inquest& inquest) {
    // A skill that heals only its user counts as well.
    const auto heals = [](const SkillPtr& skill) { return skill->healPercent > 0 || skill->selfHealPercent > 0; };
    const auto isHealer = [heals](const BattlerPtr& ally) { return any_of(ally->skillsData, heals); };
    // The fallen are searched for a healer only when the party has exactly maxParty members. A
    // party of another size gets the tip without that search, once the unlocking stage is cleared.
    return Game::player->clearedStage >= Calculator::GetIntVariousData("AnotherUnlock") &&
           (std::ssize(inquest.useCharacters) != inquest.maxParty || !any_of(inquest.deadAllies, isHealer));
}

bool LowSpeed(const Inquest& inquest) {
    int fastest = 0;
    for (const CharacterPtr& member : inquest.useCharacters) {
        // A battler is made from each character just to read the speed it would fight with.
        fastest = std::max(fastest, MakeBattler(*member)->speed);
    }
    // One faster enemy among those still standing is enough, and equal speed does not count. With
    // no enemies left the answer is false.
    return any_of(inquest.enemies, [fastest](const BattlerPtr& enemy) { return enemy->speed > fastest; });
}

bool CanLevelUp(const Inquest& inquest) {
    constexpr int ScrollKinds = 5;
    constexpr int HighestLevel = 15;
    constexpr std::int64_t Plenty = 4;

    std::int64_t held = 0;
    for (int kind = 1; kind <= ScrollKinds; ++kind) {
        // Widened before the multiplication, so that large stocks of scrolls do not overflow an
        // int.
        held += std::int64_t{Game::player->itemList.GetItemCount(fmt::format("expScroll{}", kind))} *
                Calculator::GetIntVariousData(fmt::format("scroll{}", kind));
    }
    return any_of(inquest.useCharacters, [held](const CharacterPtr& member) {
        // The scrolls must cover four times what is missing: a member who lacks 100 experience
        // needs 400 held. Members from level 16 up are left out.
        return member->level <= HighestLevel && held >= Plenty * (member->maxExp - member->exp);
    });
}

bool ChangeStrategy(const Inquest& inquest) {
    constexpr int SeasonedStage = 20;
    // Before stage 20 this appears only if the earlier checks add up to less than 2, that is,
    // after one light tip or none. It has to stay last in the table, since it judges by what the
    // others found.
    return Game::player->clearedStage >= SeasonedStage || inquest.solutionCount < 2;
}

// Faults of single characters.

using Culprits = std::vector<const Character*>;

// The result borrows pointers from the inquest's battlers and is valid only as long as they are.
Culprits NotEnoughMana(const Inquest& inquest) {
    Culprits found;
    for (const BattlerPtr& ally : inquest.deadAllies) {
        if (ally->requireMana) {
            found.push_back(ally.get());
        }
    }
    return found;
}

// The test is a template argument so that each Members<Test> is a plain function, which the find
// pointer of a Check can hold.
template <bool (*Test)(const Character&, const Defeat&)>
Culprits Members(const Inquest& inquest) {
    Culprits found;
    for (const CharacterPtr& member : inquest.useCharacters) {
        if (Test(*member, inquest)) {
            found.push_back(member.get());
        }
    }
    return found;
}

bool CanInvestStatPoint(const Character& member, const Defeat& /*defeat*/) {
    return Calculator::GetRemainStatPoint(member) > 0;
}

bool NotHadSkill(const Character& member, const Defeat& /*defeat*/) {
    // A character still at level 1 is not blamed for having no skill.
    return member.level > 1 && member.skills.empty();
}

bool LowLevel(const Character& member, const Defeat& defeat) {
    constexpr int AlwaysLow = 7;
    constexpr int NeverLow = 30;
    constexpr int Gap = 4;

    int sum = 0;
    for (const BattlerPtr& enemy : defeat.enemies) {
        sum += enemy->level;
    }
    // The division drops the fraction: levels 20, 21 and 24 average 21, so members up to level 16
    // are low and 17 is not. Without enemies the average is 0, which avoids dividing by zero and
    // leaves only the AlwaysLow rule.
    const int average = defeat.enemies.empty() ? 0 : sum / static_cast<int>(defeat.enemies.size());
    return member.level <= AlwaysLow || (member.level < NeverLow && member.level < average - Gap);
}

/// A helper, who is not in the roster, cannot be given anything.
bool NotEquipped(const Character& member, const Defeat& /*defeat*/) {
    return Game::player->clearedQuest >= GearQuest && Game::player->FindCharacter(member.id) != nullptr &&
           Calculator::CheckNotEquippedEquip(member);
}

bool NotEquippedJewel(const Character& member, const Defeat& /*defeat*/) {
    return Game::player->clearedQuest >= JewelQuest && Calculator::CheckNotEquippedJewel(member);
}

bool LowUpgradeEquip(const Character& member, const Defeat& /*defeat*/) {
    return Game::player->clearedQuest >= GearUpgradeQuest && Calculator::CheckLowUpgradeEquip(member);
}

bool LowUpgradeJewel(const Character& member, const Defeat& /*defeat*/) {
    return Game::player->clearedQuest >= JewelUpgradeQuest && Calculator::CheckLowUpgradeJewel(member);
}

bool CanAddSkill(const Character& member, const Defeat& /*defeat*/) {
    return std::ssize(member.skills) < Calculator::MaxSkillCount(member);
}

bool CanAddTalent(const Character& member, const Defeat& /*defeat*/) {
    constexpr std::array SlotLevels{25, 30, 35, 40};
    // The number of talents held picks the level that opens the next slot: with two it is 35. The
    // size is tested first, because four talents would index past the end.
    return member.talentList.size() < SlotLevels.size() && member.level >= SlotLevels[member.talentList.size()];
}

bool NotAwakening(const Character& member, const Defeat& /*defeat*/) {
    constexpr int AwakeningLevel = 20;
    return member.level >= AwakeningLevel && member.awaken == 0;
}

/// A check finds either characters or a fault of the party. The latter mostly counts double towards the limit.
struct Check {
    DefeatTip tip;
    // Each row of the table sets either this or applies, and leaves the other null.
    Culprits (*find)(const Inquest&) = nullptr;
    bool (*applies)(const Inquest&) = nullptr;
    int weight = 1;
};

constexpr std::string_view StatPage;
constexpr std::string_view SkillPage = "CharacterSkillButton";
constexpr std::string_view EquipPage = "CharacterEquipButton";
constexpr std::string_view JewelPage = "CharacterJewelButton";
constexpr std::string_view TalentPage = "CharacterTalentButton";
constexpr std::string_view AwakenPage = "AwakenButton";

// The order decides which tips survive the limit. If the first three rows all match, their weights
// of 2, 1 and 1 reach 4 and the list ends with three tips. The texts are literals, so the views in
// a copied tip stay valid.
const std::array Checks{
    Check{.tip = {"aLP풀팟아님", "aLP풀팟추설", "party"}, .applies = NotFullParty, .weight = 2},
    Check{.tip = {"aLP마나부족", "aLP마부추설", "mp"}, .find = NotEnoughMana},
    Check{.tip = {"aLP스탯", "aLP스탯추설", "str", StatPage}, .find = Members<CanInvestStatPoint>},
    Check{.tip = {"aLP스킬", "aLP스킬추설", "skill", SkillPage}, .find = Members<NotHadSkill>},
    Check{.tip = {"aLP레벨낮음", "aLP레낮추설", "exp"}, .find = Members<LowLevel>},
    Check{.tip = {"aLP장비", "aLP장비추설", "equipment", EquipPage}, .find = Members<NotEquipped>},
    Check{.tip = {"aLP보석", "aLP보석추설", "jewel", JewelPage}, .find = Members<NotEquippedJewel>},
    Check{.tip = {"aLP강화수치낮음", "aLP강수낮추설", "upgrade", EquipPage}, .find = Members<LowUpgradeEquip>},
    Check{.tip = {"aLP보석수치낮음", "aLP보수낮추설", "jewel", JewelPage}, .find = Members<LowUpgradeJewel>},
    Check{.tip = {"aLP힐없음", "aLP힐없추설", "heal"}, .applies = NoHealer, .weight = 2},
    Check{.tip = {"aLP공속낮음", "aLP속낮추설", "speed"}, .applies = LowSpeed, .weight = 2},
    Check{.tip = {"aLP스킬추가", "aLP스추추설", "skill", SkillPage}, .find = Members<CanAddSkill>},
    Check{.tip = {"aLP재능", "aLP재능추설", "talent", TalentPage}, .find = Members<CanAddTalent>},
    Check{.tip = {"aLP각성", "aLP각성추설", "awakening", AwakenPage}, .find = Members<NotAwakening>},
    Check{.tip = {"aLP레벨", "aLP레벨추설", "book"}, .applies = CanLevelUp},
    Check{.tip = {"aLP전략변경", "aLP전변추설", "target"}, .applies = ChangeStrategy, .weight = 2},
};

}  // namespace

std::vector<DefeatTip> AdviseOn(const Defeat& defeat) {
    // Copies the defeat, and with it the shared pointers, so the characters found stay alive
    // throughout the walk.
    Inquest inquest{defeat};
    std::vector<DefeatTip> tips;
    for (const Check& check : Checks) {
        // Tested before a check and not after it, so a check of weight 2 that starts at 3 still
        // adds its tip and brings the count to 5.
        if (inquest.solutionCount >= SolutionMax) {
            break;
        }
        const Culprits culprits = check.find != nullptr ? check.find(inquest) : Culprits{};
        // For a check on characters applies is null, so finding nobody skips the row. A check on
        // the party always has an empty list and is decided by applies.
        if (culprits.empty() && (check.applies == nullptr || !check.applies(inquest))) {
            continue;
        }
        inquest.solutionCount += check.weight;
        DefeatTip& tip = tips.emplace_back(check.tip);
        if (!culprits.empty()) {
            // The tip names the first character found and keeps copies of the id and name, so it
            // holds no pointer to the character.
            tip.problemCharacterId = culprits.front()->id;
            tip.problemCharacterName = culprits.front()->name;
            tip.problemCharacterCount = static_cast<int>(culprits.size());
        }
    }
    return tips;
}

}  // namespace quorvane
