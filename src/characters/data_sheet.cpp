// The column of values on the right of the characters panel. Each line is named by the key of its label.

#include <algorithm>

#include <fmt/format.h>

#include "battle/battler.hpp"
#include "characters/character_looks.hpp"
#include "characters/panel_parts.hpp"
#include "data/character_rules.hpp"
#include "data/growth.hpp"
#include "data/numbers.hpp"
#include "ui/objects.hpp"

namespace quorvane::SetCharacterData {
namespace {

using Calculator::PointWrite;
using Line = std::pair<std::string_view, std::string>;

// Each key must be the name of a child of the section, and that child needs a "Value" child of its
// own. A new line on the sheet therefore needs a node in the scene as well.
void Write(Node section, std::initializer_list<Line> lines) {
    for (const auto& [key, value] : lines) {
        section.Child(key).Child("Value").SetText(value);
    }
}

std::string Percent(double value) {
    // The g format drops trailing zeros, so 12.50 becomes "12.5%" and 30.0 becomes "30%". It keeps
    // six significant digits.
    return fmt::format("{:g}%", value);
}

std::string RenderExp(const Character& character) {
    // At the highest level only the number is shown and ExpPercent is not called. Below it, level
    // 12 with 40 percent reads "12 (40%)".
    return character.level >= Character::MaxLevel
               ? std::to_string(character.level)
               : fmt::format("{} ({}%)", character.level, ExpPercent(character.level, character.exp));
}

std::string WithBonus(int base, int bonus) {
    // The base excludes the bonus, so 40 and 5 read "45  (40+5)". Without a bonus the base is
    // written alone.
    return bonus > 0 ? fmt::format("{}  <color=#8fdc9a>({}+{})</color>", base + bonus, base, bonus) : PointWrite(base);
}

// The texts come ready-made from the character's Render methods, so their wording is changed
// there; only the pairing with the scene's lines is decided here.
void WriteSettings(Node sheet, const Character& character) {
    Write(sheet.Child("InfoField"), {{"레벨", RenderExp(character)},
                                     {"종족", character.RenderRace()},
                                     {"클래스", character.RenderClass()},
                                     {"각성단계", character.RenderAwaken()}});
    Write(sheet.Child("CalibrateField"), {{"공형", character.RenderBasicAttackType()},
                                          {"타겟", character.RenderTargeting()},
                                          {"성향", character.RenderTendency()}});
    Write(sheet.Child("UseSkillField"),
          {{"스킬사용순서", character.RenderUseSkillMethod()}, {"스킬사용방식", character.RenderUseSkillEfficient()}});
}

// Speed comes in separately and is not taken from the battler, so the caller has to supply the one
// that belongs to it.
void WriteCombatValues(Node sheet, const Battler& battler, int speed) {
    Write(sheet.Child("StatField"), {{"STR", WithBonus(battler.strength, battler.itemSTR)},
                                     {"DEX", WithBonus(battler.dexterity, battler.itemDEX)},
                                     {"INT", WithBonus(battler.intelligence, battler.itemINT)},
                                     {"CON", WithBonus(battler.constitution, battler.itemCON)},
                                     {"WIS", WithBonus(battler.wisdom, battler.itemWIS)},
                                     {"LUK", WithBonus(battler.luck, battler.itemLUK)}});
    Write(sheet.Child("BaseField"),
          {{"HP", PointWrite(battler.maxHp)}, {"MP", PointWrite(battler.maxMp)}, {"speed", PointWrite(speed)}});
    Write(sheet.Child("AttackField"), {{"atk", PointWrite(battler.atk)},
                                       {"matk", PointWrite(battler.matk)},
                                       {"criticalHit", Percent(battler.criticalHit)},
                                       {"criticalDamage", Percent(battler.criticalDamage)},
                                       {"accuracy", Percent(battler.accuracy)},
                                       {"dealAmplification", Percent(battler.dealAmplification)}});
    Write(sheet.Child("DefenseField"), {{"defPercent", PointWrite(battler.defPercent)},
                                        {"mdefPercent", PointWrite(battler.mdefPercent)},
                                        {"def", PointWrite(battler.def)},
                                        {"mdef", PointWrite(battler.mdef)},
                                        {"evade", Percent(battler.evade)},
                                        {"criticalResist", Percent(battler.criticalResist)}});
    Write(sheet.Child("UtilityField"), {{"healCriticalHit", Percent(battler.healCriticalHit)},
                                        {"healCriticalDamage", Percent(battler.healCriticalDamage)},
                                        {"ccHit", Percent(battler.ccHit)},
                                        {"ccResist", Percent(battler.ccResist)}});
}

void WriteTalents(Node section, const Character& character) {
    constexpr float EmptySlotAlpha = 0.5F;
    // The highest level is asked for without naming a character, so the section is shown or hidden
    // alike for whichever character is on the sheet.
    section.SetShown(CharacterRules::OpenTalentSlots(Calculator::GetCharactersHighestLevel()) > 0);
    for (int slot = 0; slot < CharacterRules::TalentSlots; ++slot) {
        // Talents fill the slots from the front: with 2 held, slots 0 and 1 are opaque and the
        // rest are half transparent. RenderTalent is called for the empty slots too, so it is also
        // given places past the end of the list.
        const bool held = slot < std::ssize(character.talentList);
        // The nodes are named from 1, so slot 0 is drawn on "Talent1".
        RenderTalent(character, slot, section.Child(fmt::format("Talent{}", slot + 1)))
            .SetAlpha(held ? 1 : EmptySlotAlpha);
    }
}

void WriteFruits(Node section, const Character& character) {
    // The first of each pair is the name of a line in the section, and the second is what the
    // character has gained of it.
    const std::array gains{std::pair{"추가스탯포인트", character.addStatPoint},
                           std::pair{"추가스킬포인트", character.addSkillPoint},
                           std::pair{"추가스킬개수", character.addSkillCount}};
    for (const auto& [key, gain] : gains) {
        // Set both ways on each drawing, because the same nodes serve the next character: a gain
        // of 0 has to hide a line that the last one showed.
        section.Child(key).SetShown(gain > 0).Child("Value").SetText(PointWrite(gain));
    }
    // Must come after the loop, since it reads which lines were just shown. It looks at all
    // children, so a heading placed among them would keep the section open even with no gains.
    section.SetShown(std::ranges::any_of(section.Children(), &Node::IsShown));
}

}  // namespace

// The settings, talents and gains are read from Current(), while the combat values come from the
// arguments. The battler and speed must therefore belong to the current character, or the sheet
// would mix two of them.
void RenderSheet(const Battler& battler, int speed) {
    const Node sheet = Objects::charactersPanel.Child("CharacterDataPanel/CDataScroll/Viewport/Content");
    WriteSettings(sheet, Current());
    WriteCombatValues(sheet, battler, speed);
    WriteTalents(sheet.Child("TalentField"), Current());
    WriteFruits(sheet.Child("FruitField"), Current());
}

}  // namespace quorvane::SetCharacterData
