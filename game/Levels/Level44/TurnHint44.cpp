#include "game/Levels/Level44/TurnHint44.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level44/Platform44Controller.h"

namespace game {

using engine::Tween;

void TurnHint44::Start() {
  _level = engine::FindObjectOfType<BaseLevelController>();
  if (Platform) _startAngle = Platform->OrbitDegrees();
  if (Arrow) {
    Arrow->SetAlpha(0);
    Tween::Fade(Arrow.Get(), 1, kAppearSeconds).SetTarget(this);
  }
  // The arrow's middle points at the platform (the picture's middle is straight up).
  const float towards = _startAngle - 90;
  transform().SetLocalEulerAngles({0, 0, towards - kRockDegrees});
  Tween::Rotate(&sceneObject(), {0, 0, towards + kRockDegrees}, kRockSeconds)
      .SetEase(engine::Ease::InOutQuad)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(this);
}

void TurnHint44::Update() {
  if (_leaving) return;
  _elapsed += engine::Time::DeltaTime();
  const bool turned =
      Platform && std::abs(std::remainder(Platform->OrbitDegrees() - _startAngle, 360.0f)) > kTurnedDegrees;
  if (turned || _elapsed > kMostSeconds || !Platform || (_level && _level->IsFinish())) Leave();
}

void TurnHint44::Leave() {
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
