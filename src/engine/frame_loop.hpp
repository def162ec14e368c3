#pragma once

#include <functional>
#include <span>

namespace quorvane {

class Window;
struct InputEvent;

/// Drives the scene, the routines and the tweens, with a window or without one.
namespace FrameLoop {

/// One frame, without drawing: scene change, frame-start actions, input, fixed steps, updates, tweens, routines, late
/// updates, layout, end-of-frame routines, destruction.
void Step(float realSeconds, std::span<const InputEvent> events);

/// Steps and draws at the chosen frame rate until Device::Quit or Device::Relaunch. While the window is minimised the
/// game goes on undrawn.
void Run(Window& window);

/// Destroys the scene, ends all routines and resets all static state, ready for another game in this process.
void Shutdown();

// These last until Shutdown.

/// Work for the start of every frame, such as delivering the back end's answers.
void AtFrameStart(std::function<void()> action);
/// Called with true when the window is minimised, and with false when it is restored.
void OnPause(std::function<void(bool paused)> action);
/// Called when the player closes the window. The game then ends with the frame.
void OnClose(std::function<void()> action);

}  // namespace FrameLoop

}  // namespace quorvane
