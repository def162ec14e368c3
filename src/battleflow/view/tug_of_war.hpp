#pragma once

/// The bar on the right, whose crystal leans towards the side that is losing.
namespace quorvane::Battle {

/// For a new wave, which is at full health.
void ResetTugOfWar();

}  // namespace quorvane::Battle
