#pragma once

/// The frame loop's side of changing scenes.
namespace quorvane::Scene {

/// Carries out the last Load, if there was one.
void ApplyPendingLoad();
/// Destroys every object, also those kept across scenes.
void UnloadAll();

}  // namespace quorvane::Scene
