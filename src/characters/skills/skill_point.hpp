#pragma once

namespace quorvane::SkillPoint {

/// Takes back the class points of the character that is being edited.
void InitSkillPoints();

}  // namespace quorvane::SkillPoint
