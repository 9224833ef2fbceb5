/*
 * Turns window points and touch fractions into output pixels, flipping y.
 */
#include "engine/platform/window_mapping.h"

#include <algorithm>

namespace engine {

Vec2 WindowMapping::PointToScreen(float x, float y) const {
  // A 2560-pixel output over 1280 points scales by 2; max avoids dividing by a zero width.
  float sx = static_cast<float>(outputWidth) / static_cast<float>(std::max(windowWidth, 1));
  float sy = static_cast<float>(outputHeight) / static_cast<float>(std::max(windowHeight, 1));
  return {x * sx, static_cast<float>(outputHeight) - y * sy};
}

Vec2 WindowMapping::FingerToScreen(float x, float y) const {
  return {x * static_cast<float>(outputWidth), (1 - y) * static_cast<float>(outputHeight)};
}

}  // namespace engine
