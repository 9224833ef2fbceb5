/*
 * Asks the X server for a window's size, after XSync has waited for earlier requests, so a resize
 * already sent is counted.
 */
#include "x_window_size.h"

#include <SDL_syswm.h>

bool XServerWindowSize(SDL_Window* window, int* width, int* height) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  XWindowAttributes a;
  XSync(info.info.x11.display, False);
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) return false;
  *width = a.width;
  *height = a.height;
  return true;
}
