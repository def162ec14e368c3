#pragma once

#include "data/fwd.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// On a skill's icon: `long-press="RenderSkillInformation.SkillWindow"` tells what the skill does.
class RenderSkillInformation : public Component {
public:
    /// Does nothing on a locked skill button.
    void SkillWindow() const;

    SkillPtr skill;
};

/// Fills a <skill-sheet>.
void DrawSkillSheet(Node sheet, const Skill& skill);

}  // namespace quorvane
