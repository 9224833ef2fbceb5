/*
 * Moves one window in and out of full screen by one of two routes: SDL's desktop full screen where
 * the window system handles it, else a borderless window laid over the display. Set saves the
 * window's rectangle before either route and puts it back on the way out. covering_ records the
 * second route, which SDL's full-screen flag does not show.
 */
#include "engine/platform/fullscreen_switch.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/x11_window_manager.h"

namespace engine {

bool FullscreenSwitch::Active() const {
  return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void FullscreenSwitch::Set(bool fullscreen) {
  // Also guards windowed_: a repeated Set(true) would otherwise save the full-screen rectangle
  // over the windowed one.
  if (fullscreen == Active()) return;
  if (!fullscreen) {
    if (covering_) {
      covering_ = false;
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
      SDL_SetWindowBordered(window_, SDL_TRUE);
    } else if (SDL_SetWindowFullscreen(window_, 0) != 0) {
      LogWarning(std::string("cannot leave full screen: ") + SDL_GetError());
    } else {
      // SDL takes the full-screen size for the window's own where the window system does not
      // resize the window itself (SDL 2.26): give it back the size it had.
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    }
    return;
  }
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  if (WindowSystemHandlesFullscreen(window_)) {
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      LogWarning(std::string("cannot go full screen: ") + SDL_GetError());
    return;
  }
  // The display is looked up before covering_ or the window changes, so a failure here leaves both
  // as they were.
  SDL_Rect display{};
  int index = SDL_GetWindowDisplayIndex(window_);
  if (index < 0 || SDL_GetDisplayBounds(index, &display) != 0) {
    LogWarning(std::string("cannot go full screen: ") + SDL_GetError());
    return;
  }
  Log("no window manager offers full screen; covering the display with the window");
  covering_ = true;
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
  SDL_RaiseWindow(window_);
}

}  // namespace engine
