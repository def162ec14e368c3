#pragma once

#include "data/fwd.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// On a skill's icon: `long-press="RenderSkillInformation.SkillWindow"` tells what the skill does.
class RenderSkillInformation : public Component {
public:
    /// A locked skill may be looked at too: the player sees what the lock holds back.
    void SkillWindow() const;

    SkillPtr skill;
};

/// Fills a <skill-sheet>.
void DrawSkillSheet(Node sheet, const Skill& skill);

}  // namespace quorvane
