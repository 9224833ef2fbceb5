/*
 * Rocks an arrow back and forth until the steered angle has changed enough, time runs out, the
 * level ends or the angle is gone, then fades it and destroys the object. Derived classes supply
 * the angle and the timings. Start and Update share the start angle, and a flag makes leaving
 * happen once.
 */
#include "game/Levels/Kit/TurnHint.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

using engine::Tween;

void TurnHint::Start() {
  // Read once, so a derived Motion() must be ready by Start; later changes have no effect.
  _motion = Motion();
  _level = engine::FindObjectOfType<BaseLevelController>();
  if (std::optional<float> a = Angle(); a && _motion.fromStart) _startAngle = *a;
  // It comes in with what it points at, once the game's time runs.
  if (Arrow) {
    Arrow->SetAlpha(0);
    Tween::Fade(Arrow.Get(), 1, _motion.appearSeconds).SetTarget(this);
  }
  const float rest = _motion.followStartAngle ? _startAngle + *_motion.followStartAngle : 0;
  // Begins at one end of the swing because the yoyo tween runs to the other: 18 degrees of rock
  // gives -18 to 18 about the rest angle.
  transform().SetLocalEulerAngles({0, 0, rest - _motion.rockDegrees});
  Tween::Rotate(&sceneObject(), {0, 0, rest + _motion.rockDegrees}, _motion.rockSeconds)
      .SetEase(engine::Ease::InOutQuad)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(this);
}

void TurnHint::Update() {
  if (_leaving) return;
  _elapsed += engine::Time::DeltaTime();
  const std::optional<float> a = Angle();
  // The remainder takes the short way round: from 350 to 10 degrees counts as 20, not 340.
  const bool turned = a && std::abs(std::remainder(*a - _startAngle, 360.0f)) > _motion.turnedDegrees;
  if (turned || _elapsed > _motion.mostSeconds || !a || (_level && _level->IsFinish())) Leave();
}

void TurnHint::Leave() {
  // Set before the fade, so Update stops here and cannot start a second one.
  _leaving = true;
  engine::Ref<engine::SceneObject> self = &sceneObject();
  if (!Arrow) {
    engine::Destroy(self.Get());
    return;
  }
  Tween::Fade(Arrow.Get(), 0, _motion.fadeSeconds).SetTarget(this).OnComplete([self] {
    if (self) engine::Destroy(self.Get());
  });
}

}  // namespace game
