#include "engine/platform/x11_window_manager.h"

#include "engine/core/log.h"

// Last: Xlib's macros (None, Success, Bool...) must not meet our own headers.
#include <SDL_syswm.h>

namespace engine {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Xlib is loaded the way SDL loads it, at run time: the game links no X library of its own.
struct Xlib {
  Atom (*InternAtom)(Display*, const char*, Bool) = nullptr;
  int (*GetWindowProperty)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                           unsigned long*, unsigned char**) = nullptr;
  int (*Free)(void*) = nullptr;
  bool ok = false;
};

const Xlib& LoadXlib() {
  static Xlib x = [] {
    Xlib l;
    void* so = SDL_LoadObject("libX11.so.6");
    if (!so) return l;
    l.InternAtom = reinterpret_cast<decltype(l.InternAtom)>(SDL_LoadFunction(so, "XInternAtom"));
    l.GetWindowProperty = reinterpret_cast<decltype(l.GetWindowProperty)>(SDL_LoadFunction(so, "XGetWindowProperty"));
    l.Free = reinterpret_cast<decltype(l.Free)>(SDL_LoadFunction(so, "XFree"));
    l.ok = l.InternAtom && l.GetWindowProperty && l.Free;
    return l;
  }();
  return x;
}

// An EWMH window manager lists the states it supports on the root window.
bool RootAdvertisesFullscreen(const Xlib& x, Display* display) {
  Atom supported = x.InternAtom(display, "_NET_SUPPORTED", True);
  Atom fullscreen = x.InternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  if (supported == None || fullscreen == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = false;
  if (x.GetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type, &format,
                          &count, &after, &data) == Success &&
      data && type == XA_ATOM && format == 32) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == fullscreen;
  }
  if (data) x.Free(data);
  return found;
}

}  // namespace
#endif

bool WindowSystemHandlesFullscreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  const Xlib& x = LoadXlib();
  if (!x.ok) {
    LogWarning("full screen: Xlib not found; trusting the window manager");
    return true;
  }
  return RootAdvertisesFullscreen(x, info.info.x11.display);
#else
  (void)window;
  return true;
#endif
}

}  // namespace engine
