#pragma once
// Whether the window system can put a window in full screen. On X that is the window
// manager's job: an X server without one (a bare Xvfb, a kiosk) ignores SDL's request while
// SDL believes it worked, so the game would draw a full-screen picture into its small window.
#include <SDL.h>

namespace engine {

// True unless the window is on X and no window manager there offers full screen.
bool WindowSystemHandlesFullscreen(SDL_Window* window);

}  // namespace engine
