/*
 * Eases the jet's tilt and flame toward a held or a released pose each frame, and turns contact
 * with a star into a caught goal. The base start and update run first, then the pose is drawn from
 * IsTouched. Tilt and scale go to the Body and Flame children, so the jet object's own transform
 * keeps its angle and size.
 */
#include "game/Levels/Level49/Player49Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "game/Levels/Kit/SparkleBurst.h"
#include "game/Levels/Level49/Level49Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

void Player49Controller::CustomStart() {
  JetPlayer::CustomStart();
  // The jet pops in like the mesh actors of other levels: from 0.6 of its size, with a bounce.
  if (SceneObject* body = Body.Get()) {
    // Read before shrinking, so the tween ends at whatever size the scene gave the body.
    Vec3 scale = body->transform().LocalScale();
    body->transform().SetLocalScale(scale * 0.6f);
    engine::Tween::Scale(body, scale, 1).SetEase(engine::Ease::OutBack);
  }
}

void Player49Controller::CustomUpdate() {
  JetPlayer::CustomUpdate();
  float dt = engine::Time::DeltaTime();
  // Capped at 1 so a long frame lands on the target instead of overshooting; at 60 frames a second
  // k is about 0.13.
  float k = std::min(1.0f, 8 * dt);
  _tilt += ((IsTouched ? kClimbTilt : kSinkTilt) - _tilt) * k;
  _flame += ((IsTouched ? 1.25f : 0.55f) - _flame) * k;
  _flicker += dt * 40;
  if (SceneObject* body = Body.Get()) body->transform().SetLocalEulerAngles({0, 0, _tilt});
  if (SceneObject* flame = Flame.Get()) {
    float f = _flame * (1 + 0.08f * std::sin(_flicker));
    flame->transform().SetLocalScale({f, 0.8f + 0.2f * f, 1});
  }
}

void Player49Controller::ColliderGoalLayer(engine::Collider2D& other) {
  auto* level = dynamic_cast<Level49Controller*>(LevelController.Get());
  if (!level || level->IsFinish()) return;
  SceneObject& star = other.sceneObject();
  // A star already marked for destruction may touch again; skipping it keeps one star from
  // counting twice.
  if (star.DestroyRequested()) return;
  ++_caught;
  SoundManager::PlayCoin();
  SoundManager::VibrateLightImpact();
  SparkleBurst(star.transform().Position(), kSparkleOrder);
  engine::Destroy(&star);
  level->FinishGoal();
}

}  // namespace game
