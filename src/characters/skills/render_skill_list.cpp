#include "characters/skills/render_skill_list.hpp"

namespace quorvane::RenderSkillList {

void Render() {
    // TODO(characters)
}

void ReloadConditionSkillPanel() {
    // TODO(characters)
}

void RenderUseSkillList() {
    // TODO(characters)
}

void RenderCharacterSkillList() {
    // TODO(characters)
}

void SortUsingClassGroup() {
    // TODO(characters)
}

}  // namespace quorvane::RenderSkillList
