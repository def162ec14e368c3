#pragma once

#include "battle/lifecycle.hpp"

namespace quorvane::Battle {

/// The party and the script of the tutorial, for `Process`. The script leaves the battle panel by itself.
Setup TutorialSetup();

}  // namespace quorvane::Battle
