/*
 * Decides what a click on a skill does for the current character: explain a lock, put the skill
 * away, refuse it, offer it for sale or equip it, tested in that order. A purchase goes through a
 * second button: PurchaseSkill hands the skill to the confirm button, whose click checks the money
 * and asks the server, and Learn updates the local records once the server agrees. Buying does not
 * equip, which takes another click. Equipping and putting away change the character in memory and
 * mark it as edited, and ConfirmUseSkill saves it.
 */
#include "characters/skills/skill_button.hpp"

#include <fmt/format.h>

#include "backend/gateway.hpp"
#include "characters/panel_parts.hpp"
#include "characters/set_character_data.hpp"
#include "characters/skills/render_skill_information.hpp"
#include "characters/skills/render_skill_list.hpp"
#include "characters/skills/skill_point.hpp"
#include "data/game.hpp"
#include "data/growth.hpp"
#include "data/numbers.hpp"
#include "data/skill_rules.hpp"
#include "engine/scene/registry.hpp"
#include "ui/notification.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/sound_manager.hpp"

namespace quorvane {
namespace {

using SetCharacterData::Current;
using SkillRules::GetSkillPrice;

// Called only for a skill that is not open, so when the tier turns out to be open, the class is
// the reason left to name.
void ExplainLock(const Skill& skill) {
    const int tier = skill.skillRequireClassLevel;
    if (SkillRules::IsTierOpen(tier)) {
        Notification::NotifyErrorSound(ClassLockKey(skill.skillClass));
        return;
    }
    SoundManager::Error();
    // A language that puts the level inside its sentence marks the place with "{}".
    std::string reason = Localize::Get("레벨요구");
    const std::string level = std::to_string(SkillRules::TierUnlockLevel(tier));
    // With level 30, "Needs {}!" becomes "Needs 30!", while a text without the mark gets the level
    // in front, as in "30 needed".
    if (const std::size_t place = reason.find("{}"); place != std::string::npos) {
        reason.replace(place, 2, level);
    } else {
        reason = fmt::format("{} {}", level, reason);
    }
    Notification::Show(reason, true);
}

/// The language key of the reason why the character can neither learn nor equip the skill; empty when it can.
std::string_view Refusal(const Character& character, const Skill& skill) {
    const bool topTier = SkillRules::IsTopTier(skill);
    const int mostTopTier = SkillRules::MostTopTierSkills(character);
    if (!skill.CheckUsable(character)) {
        return "클래스안맞음";
    }
    if (topTier && mostTopTier == 0) {
        return "창조석5단스킬";
    }
    // An unlearned skill passes here, because slots count only for equipping: a character whose
    // slots are full may still buy.
    if (!SkillRules::HasLearned(character, skill)) {
        return {};
    }
    // The skill would come on top of those equipped, so with a maximum of 4, three equipped skills
    // pass and four are refused.
    if (std::ssize(character.skills) >= Calculator::MaxSkillCount(character)) {
        return "스킬슬롯부족";
    }
    return topTier && SkillRules::CountTopTierSkills(character.skills) >= mostTopTier ? "5단스킬중복불가" : "";
}

void NotEnoughMoney() {
    Notification::NotifyErrorSound("돈부족");
}

/// No reload follows a purchase, so the records here are brought into line, unless one has come in between.
void Learn(const Skill& skill) {
    SoundManager::Add(SoundManager::purchase);
    if (!SkillRules::HasLearned(Current(), skill)) {
        Current().usableSkills.push_back(skill.name);
        Game::player->money -= GetSkillPrice(skill);
    }
    RenderSkillList::RenderCharacterSkillList();
}

void ConfirmUseSkill() {
    SoundManager::Ok();
    SetCharacterData::SaveCharacter();
    Calculator::OffPanel(Objects::skillPanel);
}

const ComponentType<SkillButton> SkillButtonType{"SkillButton"};
const Handlers SkillButtonHandlers{
    {"SkillButton.OnClick", &SkillButton::OnClick},
    {"SkillButton.DeleteSkill", &SkillButton::DeleteSkill},
    {"SkillButton.SkillPurchaseConfirmButtonOnClick", &SkillButton::SkillPurchaseConfirmButtonOnClick},
    {"SkillButton.ConfirmUseSkill", ConfirmUseSkill},
};

}  // namespace

void SkillButton::OnClick() const {
    SoundManager::Click();
    if (!SkillRules::IsOpen(*skill)) {
        ExplainLock(*skill);
    } else if (SkillRules::IsUsing(Current(), *skill)) {
        // Tested before Refusal, so that an equipped skill can be put away even when it could not
        // be equipped now, for example with every slot full.
        DeleteSkill();
    } else if (const std::string_view refusal = Refusal(Current(), *skill); !refusal.empty()) {
        Notification::NotifyErrorSound(refusal);
    } else if (!SkillRules::HasLearned(Current(), *skill)) {
        PurchaseSkill();
    } else {
        Current().skills.push_back(skill->name);
        RenderSkillList::Edited();
    }
}

// Erasing a name that is not in the list changes nothing, but the character is still marked as
// edited.
void SkillButton::DeleteSkill() const {
    SoundManager::Click();
    std::erase(Current().skills, skill->name);
    RenderSkillList::Edited();
}

// The confirm button is a SkillButton too and acts on its own `skill`, so it must be given this
// one before the window opens. Enabling it rearms it after the last purchase has switched it off.
void SkillButton::PurchaseSkill() const {
    auto& confirm = Objects::skillPurchaseButton.Get<SkillButton>();
    confirm.skill = skill;
    confirm.SetEnabled(true);
    Objects::purchaseSkillNameText.SetText(skill->GetNameLanguage());
    Objects::purchaseSkillCostText.SetText(Calculator::PointWrite(GetSkillPrice(*skill)));
    DrawSkillSheet(Objects::skillPurchasePanel.Child("sheet"), *skill);
    Calculator::OnPanel(Objects::skillPurchasePanel);
}

void SkillButton::SkillPurchaseConfirmButtonOnClick() {
    if (!IsEnabled()) {
        return;
    }
    // When the money falls short, the button stays enabled and the window open.
    if (Game::player->money < GetSkillPrice(*skill)) {
        NotEnoughMoney();
        return;
    }
    // Switched off before the request goes out, so that a second click cannot send it again; only
    // PurchaseSkill switches it on.
    SetEnabled(false);
    Calculator::OffPanel(Objects::skillPurchasePanel);
    // `bought` is a copy, because the button's own `skill` may be another one by the time the
    // answer arrives. A refusal by the server leaves the local records as they were.
    Calculator::ExecuteCloudScript(
        "PurchaseSkill", {.parameter = CallParameter::Join("/", SetCharacterData::nowRenderIndex, skill->name),
                          .loadingPanel = true,
                          .retry = true,
                          .onTrue = [bought = skill] { Learn(*bought); },
                          .onFalse = NotEnoughMoney});
}

}  // namespace quorvane
