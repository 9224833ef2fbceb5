/*
 * Steers the arm's local angle in one of two ways and reports how hard it swings. With a gyroscope
 * currentAngle builds up from frame to frame between the stops; without one it is assigned afresh
 * from the tilt step. Car07 reads SwingStrength on contact, so the steering that turns the arm
 * also sets the damage.
 */
#include "game/Levels/Level07/Honda07Controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/SoundManager.h"

namespace game {

void Honda07Controller::SetupAwake() {
  GyroscopeController2::SetupAwake();
  currentAngle = transform().LocalEulerAngles().z;
  // Brings the angle into the signed range the stops use: 340 becomes -20, while 20 stays as it
  // is.
  if (currentAngle > 180) currentAngle -= 360;
}

void Honda07Controller::CustomStart() {
  GyroscopeController2::CustomStart();
  std::vector<engine::SpriteRenderer*> sprites;
  // The hub is the arm's parent and the beam and hammer are its children, so sprites are gathered
  // from both levels.
  if (engine::Transform* parent = transform().Parent())
    if (auto* s = parent->sceneObject().GetComponent<engine::SpriteRenderer>()) sprites.push_back(s);
  for (engine::Transform* child : transform().Children())
    if (auto* s = child->sceneObject().GetComponent<engine::SpriteRenderer>()) sprites.push_back(s);
  IntroductionFlash(&sprites, false, 1);
  _previousValueVibration = transform().Rotation().z;
}

void Honda07Controller::CustomUpdate() {
  const float dt = engine::Time::DeltaTime();
  const float before = currentAngle;
  if (HasGyroscope) {
    // With moveAngle 16, a strength of 5 over 0.02 seconds turns the arm 1.6 degrees.
    if (IsMovementLeft()) currentAngle += GetCurrentAngleAbsolute() * moveAngle * dt;
    else if (IsMovementRight()) currentAngle -= GetCurrentAngleAbsolute() * moveAngle * dt;
    currentAngle = std::clamp(currentAngle, minimumAngle, maximumAngle);
    // A NaN survives the clamp and would spoil every later sum, so the last good angle is put
    // back.
    if (!std::isfinite(currentAngle)) currentAngle = before;
    transform().SetLocalEulerAngles({0, 0, currentAngle});
    BaseLevelController* level = LevelController.Get();
    if (level && !level->IsFinish() && ShouldHandleVibration(transform().Rotation().z, VibrationThreshold))
      SoundManager::VibrateLightImpact();
    return;
  }
  if (IsMovementLeft()) currentAngle = NbIteration * FallbackDegreesPerStep * dt;
  else if (IsMovementRight()) currentAngle = NbIteration * -FallbackDegreesPerStep * dt;
  else return;
  if (!std::isfinite(currentAngle)) currentAngle = before;
  transform().SetLocalEulerAngles({0, 0, currentAngle});
}

float Honda07Controller::SwingStrength() {
  if (!IsMovementLeft() && !IsMovementRight()) return 0;
  return GetCurrentAngleAbsolute();
}

}  // namespace game
