#pragma once

/// The skill panel: every player skill by class and tier, and the skills that the current character takes into battle.
namespace quorvane::RenderSkillList {

/// Builds the eight class groups and their buttons from the skill table.
void Render();

/// Redraw the current character's equipped skills and its class groups, with the classes and tiers unlocked since,
/// and put its own classes first.
void RenderUseSkillList();
void RenderCharacterSkillList();
void SortUsingClassGroup();

/// Marks the current character as unsaved, and redraws it here and on its own panel.
void Edited();

}  // namespace quorvane::RenderSkillList
