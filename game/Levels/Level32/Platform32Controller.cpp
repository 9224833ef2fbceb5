/*
 * Turns the platform by steering or by easing towards a target angle, and ticks the haptics while
 * the runner is its child. CustomStart must read the scene's angle first, because CustomUpdate
 * works from _currentAngle and not from the transform.
 */
#include "game/Levels/Level32/Platform32Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "game/Levels/Level32/Runner32Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

void Platform32Controller::CustomStart() {
  GyroscopeController2::CustomStart();
  _currentAngle = transform().LocalEulerAngles().z;
  // A reading of 350 becomes -10, so the clamp around zero works on a signed angle.
  if (_currentAngle > 180) _currentAngle -= 360;
  _previousValueVibration = _currentAngle;
}

void Platform32Controller::CustomUpdate() {
  const float dt = engine::Time::DeltaTime();
  float angle = _currentAngle;
  if (HasGyroscope) {
    if (IsMovementLeft()) angle += GetCurrentAngleAbsolute() * coefficient * dt;
    else if (IsMovementRight()) angle -= GetCurrentAngleAbsolute() * coefficient * dt;
  } else {
    // CurrentAngle is the device's tilt, positive to the right: the right end goes down.
    float target = (IsMovementLeft() || IsMovementRight()) ? -CurrentAngle * FollowRatio : 0.0f;
    // At 90 degrees a second, a 0.02 s frame turns it at most 1.8 degrees.
    float step = FollowSpeed * dt;
    angle += std::clamp(target - angle, -step, step);
  }
  angle = std::clamp(angle, -MaximumAngle, MaximumAngle);
  // NaN passes through std::clamp; keep the last good angle instead.
  if (!std::isfinite(angle)) angle = _currentAngle;
  if (angle == _currentAngle) return;
  _currentAngle = angle;
  transform().SetLocalEulerAngles({0, 0, _currentAngle});
  if (CarriesRunner() && ShouldHandleVibration(_currentAngle, TickDegrees)) SoundManager::VibrateLightImpact();
}

bool Platform32Controller::CarriesRunner() const {
  for (const engine::Transform* child : transform().Children())
    if (child->sceneObject().GetComponent<Runner32Controller>()) return true;
  return false;
}

}  // namespace game
