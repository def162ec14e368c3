#pragma once

#include <vector>

#include "items/upgrade/upgrade_panel.hpp"

/// Shows what the server has decided. The pieces are as they were before the upgrade.
namespace quorvane::UpgradeEffect {

/// One attempt of a run, and the level after it.
struct Step {
    bool succeeded = false;
    int level = 0;
};

/// Darkens the screen while the answer is awaited, and takes that back at once.
void FadeOut();
void ClearFade();

void EffectStart(const UpgradeTarget& target, bool succeeded);
/// `stoneCount` is how many stones the player held before the run.
void ContinueEffectStart(const OwnedPiece& equip, std::vector<Step> steps, int stoneCount, bool notEnoughIngredient);
bool IsPlaying();

}  // namespace quorvane::UpgradeEffect

namespace quorvane::Calculator {

/// Writes an upgraded jewel's lines into the upgrade panel one by one.
void JewelUpgradeEffect(const Equipment& upgraded, const Equipment& beforeItem, bool doubleUpgrade);

}  // namespace quorvane::Calculator
