/*
 * Turns a character's level, race, talents and skills into the fractions, sprites and texts that
 * windows show. The functions keep no state and do not build on one another; those that take a
 * node write straight into it.
 */
#include "characters/character_looks.hpp"

#include <fmt/format.h>

#include "characters/skills/render_skill_information.hpp"
#include "data/character_rules.hpp"
#include "data/localize.hpp"
#include "items/item_icons.hpp"

namespace quorvane {

float ExpFill(int level, std::int64_t exp) {
    const int full = Character::GetMaxExp(level);
    // The highest level shows a full bar whatever the experience, and so does a level without a
    // maximum, which also avoids dividing by zero.
    return level >= Character::MaxLevel || full <= 0 ? 1 : static_cast<float>(exp) / static_cast<float>(full);
}

std::int64_t ExpPercent(int level, std::int64_t exp) {
    const int full = Character::GetMaxExp(level);
    // Rounds down: 199 of 200 gives 99. Without a maximum it gives 0, where ExpFill gives 1.
    return full > 0 ? exp * 100 / full : 0;
}

Sprite RaceEmblem(Character::Race race) {
    // Ordered by the numbers of the races; one past the last entry makes at() throw.
    constexpr std::array Emblems{"help", "human", "elf", "orc", "darkElf", "dwarf", "devil", "dragon", "undead"};
    return Sprite::Load("emblem", Emblems.at(static_cast<std::size_t>(race)));
}

std::string RaceTrait(Character::Race race) {
    const std::string_view word = CharacterRules::RaceWord(race);
    return Localize::Get(word.empty() ? "종특없음" : fmt::format("{}종특", word));
}

void ShowSkillSample(Node sample, const SkillPtr& skill) {
    sample.SetSprite(Calculator::GetSkillIcon(*skill));
    sample.Child("nametext").SetText(skill->GetNameLanguage());
    sample.Get<RenderSkillInformation>().skill = skill;
}

Node RenderTalent(const Character& character, int slot, Node textField) {
    // One text for each of the slots 0 to 3, shown while the character's level has not opened it.
    constexpr std::array LockedTexts{"재능1필요렙", "재능2필요렙", "재능3필요렙", "재능4필요렙"};
    return textField.SetText(slot < CharacterRules::OpenTalentSlots(character.level)
                                 ? Calculator::RenderTalentSlot(character.talentList, slot)
                                 : Localize::Get(LockedTexts.at(static_cast<std::size_t>(slot))));
}

}  // namespace quorvane
