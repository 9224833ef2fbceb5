/*
 * Sets every live cloud drifting once at scene start and keeps the drawn durations for
 * CloudSeconds.
 */
#include "game/Levels/Level29/Level29Controller.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace game {

using engine::Tween;

VariantTable Level29Controller::Variants() { return Table(this, {{"Easy1", &Level29Controller::Easy1}}); }

void Level29Controller::CustomStart() {
  // Far-off weather: each cloud drifts left and back at its own slow pace.
  for (const auto& ref : Clouds) {
    engine::SpriteRenderer* cloud = ref.Get();
    // An empty reference gets no duration, so _cloudSeconds can be shorter than Clouds.
    if (!cloud) continue;
    const float seconds = engine::Random().Range(kCloudSecondsMin, kCloudSecondsMax);
    _cloudSeconds.push_back(seconds);
    SceneObject* o = &cloud->sceneObject();
    // A cloud at x 5.8 drifts to 0.8, then back, at constant speed.
    Tween::MoveX(o, o->transform().Position().x - kCloudDrift, seconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(kCloudLoops, engine::LoopType::Yoyo)
        .SetTarget(o);
  }
}

}  // namespace game
