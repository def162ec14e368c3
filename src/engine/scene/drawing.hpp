#pragma once

namespace quorvane {

class Renderer;

/// Begins a frame and describes the visible objects to the renderer, back to front.
void DescribeScene(Renderer& renderer);

/// Describes and shows a frame. False when it equals the one before, so that nothing was painted.
bool DrawScene(Renderer& renderer);

}  // namespace quorvane
