#pragma once
// From the window's coordinates to the engine's screen. SDL reports the mouse in points with
// the origin at the top-left; the renderer draws in pixels, more of them than points on a
// high-density display. The engine's screen is the renderer's output, origin bottom-left.
#include "engine/core/math.h"

namespace engine {

struct WindowMapping {
  int windowWidth = 1, windowHeight = 1;  // points
  int outputWidth = 1, outputHeight = 1;  // pixels

  Vec2 PointToScreen(float x, float y) const;
  // A touch, given as fractions of the window.
  Vec2 FingerToScreen(float x, float y) const;
};

}  // namespace engine
