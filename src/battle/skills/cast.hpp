#pragma once

#include "battle/types.hpp"
#include "data/fwd.hpp"

namespace quorvane::Battle {

/// One use of a skill. Every routine that it starts gets its own copy.
struct Cast {
    BattlerPtr self;
    SkillPtr skill;
    /// Chosen once, by the skill's target rule.
    Battlers targets;
};

}  // namespace quorvane::Battle
