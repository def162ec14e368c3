#pragma once

struct SDL_Window;

namespace quorvane {

/// Whether something on the desktop arranges windows and so can make one fill the screen when asked. A bare X server
/// has nothing of the kind: there, a window fills the screen only by being moved and sized to it.
bool DesktopManagesWindows(SDL_Window* window);

/// Whether the desktop has said how wide the frame is that it draws around the window. Until it has, the library
/// cannot place the window's picture, only the frame.
bool FrameIsKnown(SDL_Window* window);

}  // namespace quorvane
