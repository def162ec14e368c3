#pragma once

/// The ground creeps down the screen, and rushes by while the party marches to the next wave.
namespace quorvane::Battle {

void BackgroundMovingEffect();
void BackgroundReverseMovingEffect();

}  // namespace quorvane::Battle
