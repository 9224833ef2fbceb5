#pragma once
// The earth under a ground strip, down to the bottom of the tallest phone held upright: rows
// of the pebbled soil tile, so a tall screen shows soil, never an empty band.
#include <string>

#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace game {

struct DeepSoilLayout {
  float top = 0;           // local y of the soil's top edge under `parent`
  float halfWidth = 30;    // local half width to cover, from x = 0
  float depth = 25;        // local depth to cover, down from `top`
  float z = 0;
  engine::Color tint = engine::Color::White();
  const char* layer = "Background";
  int order = 0;
};

// Children of `parent` (which may scroll them; the tile repeats every 10 units across), or
// objects of their own in world space when `parent` is null.
void MakeDeepSoil(engine::SceneObject* parent, const DeepSoilLayout& layout);

}  // namespace game
