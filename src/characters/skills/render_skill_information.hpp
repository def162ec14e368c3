#pragma once

#include "data/fwd.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// On a skill's icon: `long-press="RenderSkillInformation.SkillWindow"` tells what the skill does.
class RenderSkillInformation : public Component {
public:
    void SkillWindow() const;

    SkillPtr skill;
};

}  // namespace quorvane
