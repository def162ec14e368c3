#pragma once

namespace quorvane::RenderSkillList {

/// Builds the list of all skills.
void Render();

}  // namespace quorvane::RenderSkillList
