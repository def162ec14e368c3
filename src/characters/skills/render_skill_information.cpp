#include "characters/skills/render_skill_information.hpp"

#include "engine/scene/registry.hpp"

namespace quorvane {

void RenderSkillInformation::SkillWindow() const {
    // TODO(characters)
}

const ComponentType<RenderSkillInformation> SkillInformationType{"RenderSkillInformation"};
const Handlers SkillInformationHandlers{{"RenderSkillInformation.SkillWindow", &RenderSkillInformation::SkillWindow}};

}  // namespace quorvane
