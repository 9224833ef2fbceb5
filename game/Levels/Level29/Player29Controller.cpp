/*
 * Swings the beam's pivot as the device turns and picks the saucer's sprite to match. CustomStart
 * gathers the renderers, flashes them in and, after a wait, lets StartIdle run the endless
 * breathing and hovering. CustomUpdate then changes _currentAngle, writes its negative to the
 * pivot and hands over to HandlePositionAlien, which reads the same angle. Without a pivot neither
 * the idle motion nor the swing runs.
 */
#include "game/Levels/Level29/Player29Controller.h"

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Player29Controller::CustomStart() {
  AnimationPlayerController::CustomStart();
  _ufoSpriteRenderer = Renderer;
  _currentSprite = Normal;
  if (!Pivot) {
    engine::LogError("Player29Controller: no beam pivot in the scene; the beam cannot swing");
    return;
  }
  _beam = Pivot->GetComponentInChildren<engine::SpriteRenderer>();
  _currentAngle = Pivot->transform().Rotation().z;
  std::vector<engine::SpriteRenderer*> appear;
  if (_ufoSpriteRenderer) appear.push_back(_ufoSpriteRenderer.Get());
  if (_beam) appear.push_back(_beam.Get());
  IntroductionFlash(&appear, true, 1);
  Tween::DelayedCall(kAppearWait, [this] { StartIdle(); }).SetTarget(this);
}

void Player29Controller::StartIdle() {
  SceneObject* self = &sceneObject();
  const Vec3 scale = transform().LocalScale();
  Tween::Sequence(self)
      .Append(Tween::Scale(self, {scale.x * kBreathScale, scale.y * kBreathScale, scale.z}, _timeAnimation))
      .Append(Tween::Scale(self, scale, _timeAnimation))
      .SetLoops(-1)
      .SetDelay(kIdleDelay);

  // The pivot is not a child of the saucer, so it needs its own tween with the same rise and
  // duration. Saucer and pivot go from 3 and 2.35 to 4 and 3.35, keeping the beam 0.65 under the
  // ship.
  SceneObject* pivot = Pivot.Get();
  SceneObject* beam = _beam ? &_beam->sceneObject() : nullptr;
  const float y = transform().Position().y;
  const float pivotY = pivot ? pivot->transform().Position().y : 0;
  const float beamX = beam ? beam->transform().LocalScale().x : 1;
  engine::Sequence hover = Tween::Sequence(self);
  hover.Append(Tween::MoveY(self, y + kHoverRise, _timeAnimation));
  if (pivot) hover.Join(Tween::MoveY(pivot, pivotY + kHoverRise, _timeAnimation));
  if (beam) hover.Join(Tween::ScaleX(beam, beamX * kBeamNarrow, _timeAnimation));
  hover.Append(Tween::MoveY(self, y, _timeAnimation));
  if (pivot) hover.Join(Tween::MoveY(pivot, pivotY, _timeAnimation));
  if (beam) hover.Join(Tween::ScaleX(beam, beamX, _timeAnimation));
  hover.SetLoops(-1).SetDelay(kIdleDelay);
}

void Player29Controller::CustomUpdate() {
  AnimationPlayerController::CustomUpdate();
  SceneObject* pivot = Pivot.Get();
  // Once the cow is in, the saucer only celebrates.
  if (!pivot || (LevelController && LevelController->IsFinish())) return;
  const float dt = engine::Time::DeltaTime();
  if (HasGyroscope) {
    // The gyroscope gives a turning strength, so the angle adds up over time: strength 10 for half
    // a second swings the beam 10 * 14 * 0.5 = 70 degrees.
    if (IsMovementLeft()) _currentAngle += GetCurrentAngleAbsolute() * coefficient * dt;
    else if (IsMovementRight()) _currentAngle -= GetCurrentAngleAbsolute() * coefficient * dt;
    pivot->transform().SetLocalEulerAngles({0, 0, -_currentAngle});
    if (ShouldHandleVibration(pivot->transform().Rotation().z, kVibrationStep)) SoundManager::VibrateLightImpact();
  } else {
    // Tilt sets the angle outright instead of adding to it: 3 steps give 30 degrees however long
    // they are held. With neither direction active the last angle stays.
    if (IsMovementLeft()) _currentAngle = NbIteration * kTiltDegrees * kTiltFrameSeconds;
    else if (IsMovementRight()) _currentAngle = NbIteration * -kTiltDegrees * kTiltFrameSeconds;
    pivot->transform().SetLocalEulerAngles({0, 0, -_currentAngle});
  }
  HandlePositionAlien();
}

int Player29Controller::LookFor(float currentAngle) {
  // fmod keeps the sign, so -30 stays -30 and becomes 330 below, which gives -1; 390 becomes 30
  // and gives 1.
  float a = std::fmod(currentAngle, 360.0f);
  if (a < 0) a += 360;
  if (a >= 360) a = 0;  // fmod of a tiny negative angle rounds up to 360
  // The bounds are strict: exactly 20 already looks right and exactly 340 left. A beam pointing
  // nearly straight up, between 160 and 200, also counts as ahead.
  if (a < 20 || a > 340 || (a > 160 && a < 200)) return 0;
  return a < 180 ? 1 : -1;
}

void Player29Controller::HandlePositionAlien() {
  // The cheering frames own the sprite while they play.
  if (StartAnimation || !_ufoSpriteRenderer) return;
  const int look = LookFor(_currentAngle);
  const engine::SpritePtr& wanted = look == 0 ? Normal : look > 0 ? Right : Left;
  // A missing picture leaves the present look in place, and an unchanged one is not set again.
  if (!wanted || wanted == _currentSprite) return;
  _currentSprite = wanted;
  _ufoSpriteRenderer->SetSprite(wanted);
}

}  // namespace game
