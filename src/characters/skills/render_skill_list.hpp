#pragma once

namespace quorvane::RenderSkillList {

/// Builds the list of all skills.
void Render();

/// Builds it again if a class or a tier has been unlocked since.
void ReloadConditionSkillPanel();

/// Redraw the current character's equipped skills and its class groups, and put its own classes first.
void RenderUseSkillList();
void RenderCharacterSkillList();
void SortUsingClassGroup();

}  // namespace quorvane::RenderSkillList
