/*
 * Flies the jet: each frame moves it right and up or down by the touch state, then holds it
 * between two heights. A touch change restarts the vertical speed ramp, and the limits are
 * replaced once the borders can be read.
 */
#include "game/Levels/Abstracts/JetPlayer.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routine/routine.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

namespace {
engine::Routine AfterBorders(engine::Ref<JetPlayer> jet, std::function<void()> then) {
  co_await engine::WaitForSeconds(JetPlayer::kBorderWaitSeconds);
  // The jet may be destroyed during the wait, and the callback uses it.
  if (jet) then();
}
}  // namespace

void JetPlayer::SetisTouched(bool isTouched) {
  // A repeated state must not restart the ramp.
  if (isTouched == IsTouched) return;
  // The old ramp has to stop first, or two would write the same speed. With HeightSpeed 6 the new
  // one runs from 3 to 6.
  _heightSequence.Kill();
  _currentHeightSpeed = HeightSpeed / 2;
  _heightSequence = engine::Tween::Sequence(this).Append(engine::Tween::To(
      this, [this] { return _currentHeightSpeed; }, [this](float v) { _currentHeightSpeed = v; }, HeightSpeed,
      kRampSeconds));
  IsTouched = isTouched;
}

void JetPlayer::CustomStart() {
  _currentHeightSpeed = HeightSpeed;
  _heightSequence = engine::Sequence();
  engine::StartRoutine(this, AfterBorders(engine::Ref<JetPlayer>(this), [this] { TakeHeightsFromBorders(); }));
}

void JetPlayer::TakeHeightsFromBorders() {
  BaseLevelController* level = LevelController.Get();
  SceneObject* top = level ? level->GetBorderTop() : nullptr;
  SceneObject* bottom = level ? level->GetBorderBottom() : nullptr;
  if (!top || !bottom) {
    engine::LogWarning("jet '" + sceneObject().Name() + "' finds no screen borders; it keeps its wide height limits");
    return;
  }
  _maxHeight = top->transform().Position().y - kTopClearance;
  _minHeight = bottom->transform().Position().y + BottomClearance;
}

void JetPlayer::CustomUpdate() {
  float dt = engine::Time::DeltaTime();
  engine::Vec3 p = transform().Position();
  p.x += moveSpeed * dt;
  p.y += (IsTouched ? 1.0f : -1.0f) * _currentHeightSpeed * dt;
  if (p.y > _maxHeight)
    p.y = _maxHeight;
  else if (p.y < _minHeight)
    p.y = _minHeight;
  transform().SetPosition(p);
}

}  // namespace game
