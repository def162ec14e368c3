#pragma once

// What the home screen shows of the player's state.

namespace quorvane::UISetting {

/// The quest tracker, the buttons that come and go, the stage progress, the badges and a newcomer's guidance.
void Set();
/// The red badges alone.
void ActivateRedPointCondition();

}  // namespace quorvane::UISetting

namespace quorvane::ShowPlayerPanel {

/// The portrait, the name and the keys at the top left.
void ShowSimpleMain();

}  // namespace quorvane::ShowPlayerPanel
