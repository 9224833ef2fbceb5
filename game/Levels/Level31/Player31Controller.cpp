#include "game/Levels/Level31/Player31Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "game/Helpers/LoggerHelper.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level31/Zombie31Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

void Player31Controller::CustomStart() {
  GyroscopeController2::CustomStart();
  SetDefaultMinAngle();
  SetDefaultMaxAngle();
  // The hammer grows out of its pivot.
  IntroductionFlash(nullptr, true, 5);
}

bool Player31Controller::Finished() const { return LevelController && LevelController->IsFinish(); }

void Player31Controller::CustomUpdate() {
  if (Finished()) return;
  const float dt = engine::Time::DeltaTime();
  if (HasGyroscope) {
    if (IsMovementLeft()) _currentAngle += GetCurrentAngleAbsolute() * coefficient * dt;
    if (IsMovementRight()) _currentAngle -= GetCurrentAngleAbsolute() * coefficient * dt;
  } else if (dt > 0) {
    // The angle follows the amount of tilt. Taken over the frame's own length it would swing
    // further on a slow frame and drop to upright whenever the game's time stands still
    // (paused), so it is taken over the frame the game is made for, and held while time stops.
    if (IsMovementLeft()) _currentAngle = NbIteration * StepDegreesPerSecond * NominalFrameSeconds;
    if (IsMovementRight()) _currentAngle = NbIteration * -StepDegreesPerSecond * NominalFrameSeconds;
  }
  if (!std::isfinite(_currentAngle)) _currentAngle = 0;
  _currentAngle = std::clamp(_currentAngle, _minAngle, _maxAngle);
  transform().SetLocalEulerAngles({0, 0, _currentAngle});
}

void Player31Controller::OnTriggerEnter2D(engine::Collider2D& other) {
  HasCollided = true;
  if (Finished()) return;
  const std::string& name = other.sceneObject().Name();
  if (name == LeftDog) {
    UpdateMaxAngle(std::abs(_currentAngle));
  } else if (name == RightDog) {
    UpdateMinAngle(_currentAngle);
  } else {
    return;
  }
  StartRoutine(this, ExtendAngleAfterAWhile(&other));
}

engine::Routine Player31Controller::ExtendAngleAfterAWhile(engine::Ref<engine::Collider2D> coll) {
  if (!coll) co_return;
  // Off at the first touch: a dog is knocked out once.
  coll->SetEnabled(false);
  SoundManager::PlayHit1();
  SoundManager::VibrateHeavyImpact();
  if (auto* dog = coll->sceneObject().GetComponent<Zombie31Controller>()) dog->CanStartAnimation(this);
  else LoggerHelper::Log("Level31: '" + coll->sceneObject().Name() + "' has no dog to knock out");
  co_return;
}

void Player31Controller::AdditionalActionAfterAnimationFromOtherAnimationIsFinished(SceneObject* dog) {
  FinishTask(0);
  if (!dog) return;
  if (dog->Name() == LeftDog) SetDefaultMaxAngle();
  else if (dog->Name() == RightDog) SetDefaultMinAngle();
}

}  // namespace game
