/*
 * On each frame the hint first checks whether it is over, then waits out the delay, then swaps the
 * icon and turns and nudges the arrow from its own clock. The done flag is final, and a missing
 * level sets it too. A missing icon or arrow is just skipped.
 */
#include "game/Levels/Level05/Level05TiltHint.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level05/Level05Controller.h"

namespace game {

void Level05TiltHint::Start() { Show(false); }

void Level05TiltHint::Update() {
  if (_done) return;
  Level05Controller* level = Level.Get();
  if (!level || level->IsFinish() || level->SticksMoved() || level->PairsRemoved() > 0) {
    _done = true;
    Show(false);
    return;
  }
  _time += engine::Time::DeltaTime();
  if (_time < Delay) return;
  Show(true);
  // With HalfPeriod 0.7 a cycle lasts 1.4 seconds: 0.5 after the delay falls in the left half, 1.0
  // in the right.
  const bool left = std::fmod(_time - Delay, 2 * HalfPeriod) < HalfPeriod;
  if (SceneObject* icon = Icon.Get())
    if (auto* s = icon->GetComponent<engine::SpriteRenderer>()) s->SetSprite(left ? IconLeft : IconRight);
  if (SceneObject* arrow = Arrow.Get()) {
    arrow->transform().SetLocalEulerAngles({0, 0, left ? 0.0f : 180.0f});
    // A small nudge the way it points.
    const float nudge = 0.12f * std::sin(_time * 9);
    engine::Vec3 p = arrow->transform().LocalPosition();
    arrow->transform().SetLocalPosition({p.x, left ? nudge : -nudge, p.z});
  }
}

void Level05TiltHint::Show(bool on) {
  // Start calls this while _showing is already false; the time test lets that first hide reach the
  // renderers.
  if (on == _showing && _time > 0) return;
  _showing = on;
  for (engine::SpriteRenderer* s : sceneObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) s->SetEnabled(on);
}

}  // namespace game
