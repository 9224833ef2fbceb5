#pragma once
// Pieces both jet mini-games ("Hold the screen to rise up", "Destroy the enemies") lay out the
// same way, beside the sky strip.
#include "engine/core/scene_object.h"

namespace game {

// The trigger line behind the jet's left edge that hands passed sky tiles back (`BorderController`).
engine::SceneObject* MakeBackgroundBorder();

// Over the jet until the first touch: a finger on the screen and an arrow going up, both bobbing.
engine::SceneObject* MakeHoldHint();

}  // namespace game
