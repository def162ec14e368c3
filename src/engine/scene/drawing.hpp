#pragma once

namespace quorvane {

class Renderer;

/// Describes the visible objects to the renderer, back to front. False when the frame equals the one before, so that
/// nothing was painted.
bool DrawScene(Renderer& renderer);

} // namespace quorvane
