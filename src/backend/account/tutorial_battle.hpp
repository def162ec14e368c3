#pragma once

namespace quorvane::EnterBattle {

/// Sets up the scripted first battle and enters it.
void TutorialBattle();

}  // namespace quorvane::EnterBattle
