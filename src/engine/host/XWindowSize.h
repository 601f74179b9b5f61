#pragma once

#include <optional>
#include <utility>

struct SDL_Window;

/// The width and height of a window on X11 as the display has them now, which may be ahead of what SDL has heard from
/// it. Nothing for a window elsewhere. Xlib's names clash with the engine's, so they stay behind this.
std::optional<std::pair<int, int>> XWindowSize(SDL_Window* window);
