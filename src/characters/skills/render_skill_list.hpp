#pragma once

namespace quorvane::RenderSkillList {

/// Builds the list of all skills.
void Render();

/// Builds it again if a class or a tier has been unlocked since.
void ReloadConditionSkillPanel();

}  // namespace quorvane::RenderSkillList
