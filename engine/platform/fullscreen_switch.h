#pragma once
// F11 and --fullscreen. Full screen is asked of the window system; where it cannot give it
// (an X server without a window manager), the window itself is made borderless and moved over
// the whole display, and put back where it was on the way out.
#include <SDL.h>

namespace engine {

class FullscreenSwitch {
 public:
  explicit FullscreenSwitch(SDL_Window* window) : window_(window) {}
  bool Active() const;
  void Set(bool fullscreen);
  void Toggle() { Set(!Active()); }

 private:
  SDL_Window* window_;
  bool covering_ = false;  // our own full screen: a borderless window over the display
  SDL_Rect windowed_{};
};

}  // namespace engine
