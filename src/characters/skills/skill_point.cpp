/*
 * Adds a point to a class of the current character, or clears all its class points. Plus runs
 * through its refusals before it changes anything, so a refused click leaves the character as it
 * was. Both ways end in RenderSkillList::Edited, but only the reset saves at once.
 */
#include "characters/skills/skill_point.hpp"

#include <algorithm>

#include "backend/notices.hpp"
#include "characters/panel_parts.hpp"
#include "characters/set_character_data.hpp"
#include "characters/skills/render_skill_list.hpp"
#include "data/growth.hpp"
#include "data/skill_rules.hpp"
#include "engine/scene/registry.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

const ComponentType<SkillPoint> SkillPointType{"SkillPoint"};
const Handlers SkillPointHandlers{{"SkillPoint.Plus", &SkillPoint::Plus}};

}  // namespace

void SkillPoint::Plus() const {
    SoundManager::Click();
    Character& character = SetCharacterData::Current();
    const int points = character.ClassPoints(what);
    if (!SkillRules::IsClassOpen(what)) {
        return Notices::Problem(ClassLockKey(what));
    }
    if (points >= SkillRules::TopTier) {
        return Notices::Problem("클래스최대임");
    }
    if (Calculator::GetRemainSkillPoint(character) <= 0) {
        return Notices::Problem("스킬포인트부족");
    }
    // Only the first point in a class can raise the number of classes in use, so the limit is
    // counted only then. With a limit of 2, a character invested in two classes can raise both
    // further but cannot begin a third.
    if (points == 0) {
        SoundManager::Ok();
        const auto isInvested = [&](Skill::Class skillClass) { return character.ClassPoints(skillClass) > 0; };
        if (std::ranges::count_if(PlayerClasses, isInvested) >= SkillRules::MostClasses) {
            return Notices::Problem("클래스세개불가");
        }
    }
    character.SetClassPoints(what, points + 1);
    RenderSkillList::Edited();
}

void SkillPoint::InitSkillPoints() {
    SoundManager::Click();
    Character& character = SetCharacterData::Current();
    if (Calculator::GetInvestSkillPointCount(character) == 0) {
        return;
    }
    character.InitSkillPoint();
    // Heal is the only basic attack that the reset takes back; another choice stays.
    if (character.basicAttack == Character::BasicAttackType::Heal) {
        character.basicAttack = Character::BasicAttackType::NormalHit;
    }
    RenderSkillList::Edited();
    Notices::Say("스초완료");
    SetCharacterData::SaveCharacter();
}

// Every class other than Rogue and Hunter gets the last key, even one that is not locked, so ask
// only about a locked class.
std::string_view ClassLockKey(Skill::Class skillClass) {
    if (skillClass == Skill::Class::Rogue) {
        return "스테이지클리어2";
    }
    return skillClass == Skill::Class::Hunter ? "스테이지클리어4" : "스테이지클리어7";
}

}  // namespace quorvane
