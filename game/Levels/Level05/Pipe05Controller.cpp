/*
 * Turns the tilt read through the gyroscope base class into a vertical step of the pair, until the
 * game is finished. Steering gives the sign; CustomUpdate scales it by strength and frame time,
 * clamps the height and notes that the pair has moved. Each override runs its base version first.
 */
#include "game/Levels/Level05/Pipe05Controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Models/SoundManager.h"

namespace game {

void Pipe05Controller::SetupAwake() {
  GyroscopeController2::SetupAwake();
  moveSpeed = 1.71f;
}

void Pipe05Controller::CustomStart() {
  GyroscopeController2::CustomStart();
  _previousValueVibration = transform().Position().y;
  if (!EnableVibration) return;
  std::vector<engine::SpriteRenderer*> sprites = sceneObject().GetComponentsInChildren<engine::SpriteRenderer>();
  IntroductionFlash(&sprites, true, 5);
}

int Pipe05Controller::Steering() {
  const int up = IsInversed ? -1 : 1;
  if (IsMovementLeft()) return up;
  if (IsMovementRight()) return -up;
  return 0;
}

void Pipe05Controller::CustomUpdate() {
  GyroscopeController2::CustomUpdate();
  if (LevelController && LevelController->IsFinish()) return;
  const float direction = static_cast<float>(Steering());
  if (direction == 0) return;
  const float dt = engine::Time::DeltaTime();
  Vec3 p = transform().Position();
  float y = p.y;
  // Without a gyroscope, NbIteration 2 over 0.02 seconds moves the pair 2 * 2.2 * 0.02 = 0.088
  // units.
  if (HasGyroscope) y += direction * moveSpeed * GetCurrentAngleAbsolute() * dt;
  else y += direction * NbIteration * kNoGyroSpeed * dt;
  // Clamping lets a NaN through, so it is stopped here, before it can reach the transform.
  if (!std::isfinite(y)) return;
  y = std::clamp(y, minimumY, maximumY);
  if (y == p.y) return;
  transform().SetPosition({p.x, y, p.z});
  _moved = true;
  // Pinned at a limit it does not move, so it does not tick either.
  if (HasGyroscope && EnableVibration && ShouldHandleVibration(y, kVibrationStep)) SoundManager::VibrateLightImpact();
}

}  // namespace game
