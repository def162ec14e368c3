#pragma once

/// What the buttons around a battle show, and when they may be pressed.
namespace quorvane::BattleControls {

/// The quit window closes, and neither it nor the quit and retreat buttons act on the finished battle.
void OnBattleEnd();
/// Giving up is possible again.
void OnBattleStart();

}  // namespace quorvane::BattleControls
