#include "game/Controllers/LowPassFilter.h"

#include <cmath>

namespace game {

float LowPassFilter::NextStep(float h, float raw) {
  if (!std::isfinite(raw)) return filteredValue;
  if (iteration == 0) {
    filteredValue = raw;
    iteration = 1;
    return filteredValue;
  }
  // A paused frame (h = 0) keeps the value; no time constant means no smoothing.
  if (!std::isfinite(h) || h < 0) h = 0;
  float k = tau > 0 ? std::exp(-h / tau) : 0.0f;
  filteredValue = k * filteredValue + (1 - k) * raw;
  ++iteration;
  return filteredValue;
}

}  // namespace game
