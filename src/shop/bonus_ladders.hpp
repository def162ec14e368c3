#pragma once

namespace quorvane {

struct BonusLadder;

/// The special shop's two buttons for the first-purchase bonuses.
namespace BonusLadders {

/// Shows each button with its next step, for as long as its ladder is unfinished.
void RenderButtons();
/// Asks the server for the next step, when that is free or its ad has been watched.
void Claim(const BonusLadder& ladder);

}  // namespace BonusLadders
}  // namespace quorvane
