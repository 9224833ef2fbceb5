#include "game/Levels/Level30/TurnHint30.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level30/Car30Controller.h"

namespace game {

using engine::Tween;

void TurnHint30::Start() {
  _level = engine::FindObjectOfType<BaseLevelController>();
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

void TurnHint30::Update() {
  if (_leaving) return;
  _elapsed += engine::Time::DeltaTime();
  const bool turned = Car && std::abs(Car->_currentAngle) > kTurnedDegrees;
  if (turned || _elapsed > kMostSeconds || !Car || (_level && _level->IsFinish())) Leave();
}

void TurnHint30::Leave() {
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
