#pragma once

/// Twenty floors of three computer-run teams, fought in order.
namespace quorvane::ArenaPanel {

void RenderLadder();
/// Scrolls to the lowest floor that still has something to win or to claim.
void RevealCurrentFloor();

}  // namespace quorvane::ArenaPanel
