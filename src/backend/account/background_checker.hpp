#pragma once

/// Starts the game afresh when its window comes back from a long stay in the background.
namespace quorvane::BackgroundChecker {

/// Watches the window until the game shuts down.
void Start();

/// While set, as during an ad or a purchase, no stay counts.
void SetException(bool value);
bool Exception();

}  // namespace quorvane::BackgroundChecker
