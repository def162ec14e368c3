/*
 * Fills the skill information panel and opens it, taking everything shown from the skill itself,
 * so no current character is needed. `DrawSkillSheet` works on whatever sheet node it is given, as
 * long as that has the named children.
 */
#include "characters/skills/render_skill_information.hpp"

#include <fmt/format.h>

#include "data/localize.hpp"
#include "data/skill.hpp"
#include "engine/scene/registry.hpp"
#include "items/item_icons.hpp"
#include "ui/objects.hpp"
#include "ui/panels.hpp"
#include "ui/portraits.hpp"

namespace quorvane {
namespace {

const ComponentType<RenderSkillInformation> SkillInformationType{"RenderSkillInformation"};
const Handlers SkillInformationHandlers{{"RenderSkillInformation.SkillWindow", &RenderSkillInformation::SkillWindow}};

}  // namespace

void RenderSkillInformation::SkillWindow() const {
    // Null until a list assigns a skill, and then nothing opens.
    if (!skill) {
        return;
    }
    Objects::skillInfoNameText.SetText(skill->GetNameLanguage());
    DrawSkillSheet(Objects::skillInfoPanel.Child("sheet"), *skill);
    Calculator::OnPanel(Objects::skillInfoPanel);
}

void DrawSkillSheet(Node sheet, const Skill& skill) {
    sheet.Child("skillimage").SetSprite(Calculator::GetSkillIcon(skill));
    sheet.Child("class/icon").SetSprite(Calculator::GetClassIcon(skill.skillClass));
    // The label is hidden for skills outside the player classes. The class icon is a child of this
    // node.
    sheet.Child("class").SetText(skill.GetClassLanguage()).SetShown(IsPlayerClass(skill.skillClass));
    sheet.Child("cooldown").SetText(Localize::Labelled(Localize::Get("쿨다운"), std::to_string(skill.cooldown)));
    sheet.Child("mana").SetText(Localize::Labelled(Localize::Get("마나소모량"), std::to_string(skill.needMana)));
    sheet.Child("explanation").SetText(skill.GetExplanationLanguage());
}

}  // namespace quorvane
