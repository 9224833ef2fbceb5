#pragma once
// The size of a window as the X server itself reports it (SDL keeps its own idea, which can be
// wrong). Kept apart: Xlib's macros clash with the test framework's names.
#include <SDL.h>

// False when the window is not on X.
bool XServerWindowSize(SDL_Window* window, int* width, int* height);
