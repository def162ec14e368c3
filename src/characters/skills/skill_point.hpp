#pragma once

#include <string_view>

#include "data/skill.hpp"
#include "engine/scene/component.hpp"

namespace quorvane {

/// On the header of a class group.
class SkillPoint : public Component {
public:
    /// Spends one of the current character's free points on the class.
    void Plus() const;
    /// Completes a reset of the current character's class points that has been paid for, and saves it.
    static void InitSkillPoints();

    Skill::Class what = Skill::Class::None;
};

/// The language key of the notice that tells how a locked class is opened.
std::string_view ClassLockKey(Skill::Class skillClass);

}  // namespace quorvane
