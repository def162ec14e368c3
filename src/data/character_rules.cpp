/*
 * Decides what making, renaming, deleting and improving a character costs and allows. The refusal
 * checks return the language key of the first rule that is broken, or an empty text. Prices and
 * thresholds that can be tuned are read from `variousDataDB` under keys built from a number, while
 * the other limits are constants. Experience is computed in 64 bits: ScrollExp gives the amount
 * that scrolls are worth, and AfterGaining turns an amount into a level and a remainder without
 * changing the character.
 */
#include "data/character_rules.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/equipment_rules.hpp"
#include "data/growth.hpp"
#include "data/naming.hpp"
#include "data/player_data.hpp"
#include "data/skill_rules.hpp"
#include "data/tables.hpp"

namespace quorvane::CharacterRules {
namespace {

// Chooses by thresholds, in order of priority. At level 20 a physical attacker needs strength up
// to 26 (20 * 1.3), then wisdom up to 2 (20 / 7), then dexterity up to 4 (20 / 5); after that,
// points go to constitution.
int BaseStats::* MostNeededStat(const Character& character, bool magical) {
    constexpr float MainStatPerLevel = 1.3F;
    const int levelsPerWisdom = magical ? 5 : 7;
    constexpr int LevelsPerDexterity = 5;

    const auto mainStat = magical ? &BaseStats::intelligence : &BaseStats::strength;
    if (static_cast<float>(character.level) * MainStatPerLevel > static_cast<float>(character.*mainStat)) {
        return mainStat;
    }
    if (character.wisdom < character.level / levelsPerWisdom) {
        return &BaseStats::wisdom;
    }
    return character.dexterity < character.level / LevelsPerDexterity ? &BaseStats::dexterity
                                                                      : &BaseStats::constitution;
}

}  // namespace

std::string_view RaceWord(Character::Race race) {
    constexpr std::array Words{"", "인간", "엘프", "오크", "다크엘프", "드워프", "악마", "드래곤", "언데드"};
    const auto index = static_cast<std::size_t>(race);
    return index < Words.size() ? Words.at(index) : "";
}

int CreationCost(const PlayerData& player) {
    // The count is taken before the new character is added, so the fifth is still free and the
    // sixth costs gold.
    return player.characters.size() < FreeCharacters ? 0 : CharacterPrice;
}

bool CanCreateClass(Skill::Class skillClass, const PlayerData& player, const Tables& tables) {
    return skillClass == Skill::Class::Rogue || SkillRules::IsClassOpen(skillClass, player, tables);
}

std::string_view NameRefusal(std::string_view name) {
    constexpr std::size_t MaxBytes = 24;
    constexpr std::size_t MaxLetters = 16;
    if (!Calculator::CheckRegexPatternMatch(name)) {
        return "특수문자공백사용불가";
    }
    // Both limits apply. In UTF-8 a Hangul syllable takes three bytes, so eight of them fill the
    // 24 bytes, while Latin letters reach the limit of 16 first.
    if (name.size() > MaxBytes || Utf16Length(name) > MaxLetters) {
        return "이름길다";
    }
    return Calculator::CheckForProfanity(name) ? "사용불가문자" : "";
}

std::string_view DeletionRefusal(const Character& character, const PlayerData& player) {
    if (Calculator::CheckEquippedEquipment(character)) {
        return "장착중";
    }
    if (player.characters.size() < 2) {
        return "캐릭삭제불가";
    }
    return std::ranges::count(player.arenaDefenseDeck, character.id) > 0 ? "방덱캐릭터" : "";
}

void SpendStatPoints(Character& character, int BaseStats::* stat, int step) {
    // An overspent character has a negative remainder, which counts as 0, so nothing is taken
    // away. `step` must not be negative, because std::clamp needs ordered bounds.
    character.*stat += std::clamp(Calculator::GetRemainStatPoint(character), 0, step);
}

void AutoInvest(Character& character, int step) {
    using enum Character::BasicAttackType;
    if (character.basicAttack == NotAttack) {
        return;
    }
    const bool magical = character.basicAttack == MagicHit || character.basicAttack == Heal;
    // The number of passes is fixed at the start, so the loop ends even when `step` is 0. The
    // needed stat is chosen anew on each pass, since the last one may have met its threshold;
    // passes after the points run out add 0.
    for (int passes = Calculator::GetRemainStatPoint(character); passes > 0; --passes) {
        SpendStatPoints(character, MostNeededStat(character, magical), step);
    }
}

std::string ChangeStatParameter(const Character& character, int index) {
    std::vector<std::string> fields;
    // Appends its arguments from left to right. Their order is the format that the receiver reads,
    // so a field can't be moved or inserted on this side alone.
    const auto add = [&](const auto&... values) { (fields.push_back(fmt::to_string(values)), ...); };
    for (const BaseStatField& stat : BaseStatFields) {
        add(character.*stat.value);
    }
    add(EnumName(character.targeting), EnumName(character.tendency), EnumName(character.lowSpeeding),
        EnumName(character.basicAttack));
    for (const Skill::Class skillClass : PlayerClasses) {
        add(character.ClassPoints(skillClass));
    }
    add(index, character.name, character.face, character.faceReal, EnumName(character.useSkillMethod),
        EnumName(character.useSkillEfficient), nlohmann::json(character.skills).dump());
    return Join(fields, "/");
}

int OpenTalentSlots(int level, const Tables& tables) {
    int open = 0;
    // Stops at the first threshold above the level, so a later slot can't open before an earlier
    // one. The count is tested first, which keeps a key past the last slot from being read.
    while (open < TalentSlots && level >= tables.variousDataDB.GetInt(fmt::format("tal{}", open + 1))) {
        ++open;
    }
    return open;
}

int TalentRollPrice(int openSlots, const Tables& tables) {
    return tables.variousDataDB.GetInt(fmt::format("tal{}Gold", openSlots));
}

std::string ScrollItemCode(int kind) {
    return fmt::format("expScroll{}", kind);
}

std::int64_t ScrollGold(int kind, int count, const Tables& tables) {
    // Widened before the multiplication, so that a large count doesn't overflow an int.
    return std::int64_t{count} * tables.variousDataDB.GetInt(fmt::format("neGSc{}", kind));
}

std::int64_t ScrollExp(const Character& character, int kind, int count, const Tables& tables) {
    const std::int64_t plain = std::int64_t{count} * tables.variousDataDB.GetInt(fmt::format("scroll{}", kind));
    // Multiplied before dividing, so only the final fraction is lost: 250 with a bonus of 15
    // percent gives 287.
    return plain * (100 + TalentExpPercent(character.talentList)) / 100;
}

Progress AfterGaining(const Character& character, std::int64_t exp) {
    Progress progress{character.level, character.exp + std::max<std::int64_t>(exp, 0)};
    // Exactly filling a level doesn't end it. From level 1 with 0 experience, a gain of 6 pays 1
    // for level 1 and 4 for level 2, and leads to level 3 with 1 left.
    while (progress.level < Character::MaxLevel && progress.exp > Character::GetMaxExp(progress.level)) {
        // The increment comes after the lookup, so the cost is that of the level being left.
        progress.exp -= Character::GetMaxExp(progress.level++);
    }
    if (progress.level >= Character::MaxLevel) {
        progress.exp = 0;
    }
    return progress;
}

}  // namespace quorvane::CharacterRules
