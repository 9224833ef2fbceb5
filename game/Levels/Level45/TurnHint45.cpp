#include "game/Levels/Level45/TurnHint45.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level45/Player45Controller.h"

namespace game {

using engine::Tween;

void TurnHint45::Start() {
  _level = engine::FindObjectOfType<BaseLevelController>();
  if (Player) _startAngle = Player->_currentAngle;
  // It comes in with the cat and its shield, once the game's time runs.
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

void TurnHint45::Update() {
  if (_leaving) return;
  _elapsed += engine::Time::DeltaTime();
  const bool turned = Player && std::abs(std::remainder(Player->_currentAngle - _startAngle, 360.0f)) > kTurnedDegrees;
  if (turned || _elapsed > kMostSeconds || !Player || (_level && _level->IsFinish())) Leave();
}

void TurnHint45::Leave() {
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
