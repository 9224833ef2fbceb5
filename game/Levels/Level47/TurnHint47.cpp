#include "game/Levels/Level47/TurnHint47.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level47/Circle47Controller.h"

namespace game {

using engine::Tween;

void TurnHint47::Start() {
  _level = engine::FindObjectOfType<BaseLevelController>();
  if (Ring) _startAngle = Ring->_currentAngle;
  // It comes in with the ring, once the game's time runs.
  if (Arrow) {
    Arrow->SetAlpha(0);
    Tween::Fade(Arrow.Get(), 1, kAppearSeconds).SetTarget(this);
  }
  transform().SetLocalEulerAngles({0, 0, -kRockDegrees});
  Tween::Rotate(&sceneObject(), {0, 0, kRockDegrees}, kRockSeconds)
      .SetEase(engine::Ease::InOutQuad)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(this);
}

void TurnHint47::Update() {
  if (_leaving) return;
  _elapsed += engine::Time::DeltaTime();
  const bool turned = Ring && std::abs(std::remainder(Ring->_currentAngle - _startAngle, 360.0f)) > kTurnedDegrees;
  if (turned || _elapsed > kMostSeconds || !Ring || (_level && _level->IsFinish())) Leave();
}

void TurnHint47::Leave() {
  _leaving = true;
  engine::Ref<engine::SceneObject> self = &sceneObject();
  if (!Arrow) {
    engine::Destroy(self.Get());
    return;
  }
  Tween::Fade(Arrow.Get(), 0, kFadeSeconds).SetTarget(this).OnComplete([self] {
    if (self) engine::Destroy(self.Get());
  });
}

}  // namespace game
