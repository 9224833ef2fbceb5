#include "game/Helpers/RoutineUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace game {

engine::Routine RoutineUtils::WaitForRealTime(float delay) {
  if (!std::isfinite(delay)) {
    engine::LogWarning("WaitForRealTime(" + std::to_string(delay) + ") is not a valid time; not waiting");
    co_return;
  }
  // A delay already over ends at the first step, without costing a frame.
  if (delay <= 0) co_return;
  co_await engine::WaitForRealSeconds(delay);
}

engine::Routine RoutineUtils::ChangeColor(engine::SceneObject* background, float totalTime, engine::Color color) {
  engine::Ref<engine::SpriteRenderer> sprite = background ? background->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!sprite) {
    engine::LogWarning("ChangeColor: no sprite to tint");
    co_return;
  }
  sprite->SetColor(engine::Color::Black());
  if (!std::isfinite(totalTime) || totalTime <= 0) {
    // No time to spread the tint over: the colour is reached at once rather than never.
    if (!std::isfinite(totalTime) || totalTime < 0)
      engine::LogWarning("ChangeColor: " + std::to_string(totalTime) + " s is not a valid time; tinting at once");
    sprite->SetColor(color);
    co_return;
  }
  // Double, so that 60 frames of 1/60 s add up to the whole time.
  double elapsed = 0;
  while (elapsed < totalTime) {
    elapsed += engine::Time::DeltaTime();
    float t = static_cast<float>(std::min(elapsed / totalTime, 1.0));
    // From the current colour each step: the tint closes in faster than linearly.
    sprite->SetColor(engine::Color::Lerp(sprite->GetColor(), color, t));
    co_await engine::WaitForNextFrame();
    if (!sprite) co_return;
  }
}

}  // namespace game
