#pragma once
// The sky strip of the jet mini-games ("Hold the screen to rise up", "Destroy the enemies"):
// tiles under one "Scenery" object that `Sky49Scroller` slides left. Each tile's trigger is a
// thin line along its right edge, so a tile is recycled only once it has left the screen whole.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

// Builds the strip in the scene being made; the tiles, left to right.
std::vector<engine::Ref<engine::SceneObject>> MakeSkyStrip();

// Lays the strip from just left of `leftEdge` to the right; returns the tile furthest ahead
// (null when none has a picture).
engine::SceneObject* LaySkyStrip(const std::vector<engine::Ref<engine::SceneObject>>& tiles, float leftEdge);

}  // namespace game
