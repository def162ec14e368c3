#include "characters/skills/skill_point.hpp"

namespace quorvane::SkillPoint {

void InitSkillPoints() {
    // TODO(characters)
}

}  // namespace quorvane::SkillPoint
