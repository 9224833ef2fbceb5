/*
 * Runs the cat along its own up direction at a constant speed and steers it by changing
 * currentAngle. Each update moves the dogs, then the cat, then turns it, all with the one step
 * from GetDeltaTime; a step of 0 leaves the cat in place and skips the turn. Contacts collect
 * stars or end the run, and once Ended is true both updates and contacts are ignored.
 */
#include "game/Levels/Level43/Cat43Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/Kit/SparkleBurst.h"
#include "game/Levels/Level43/Level43Controller.h"
#include "game/Levels/Level43/Zombie43Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

float Cat43Controller::GetDeltaTime() const {
  Level43Controller* level = levelController.Get();
  if (level && level->IsPause()) return 0;
  // Nor while game time stands still (time scale 0, a frame of no length): the lower bound
  // would run the line on with no physics step to see what it meets.
  const float frame = engine::Time::DeltaTime();
  // The negated test also treats NaN as no time, which frame <= 0 would let through.
  if (!(frame > 0)) return 0;
  return std::clamp(frame, minimumDeltaTime, maximumDeltaTime);
}

void Cat43Controller::CustomStart() {
  // An unset limit stays unset. A set one is cut to a third in place, so running this twice would
  // cut it again.
  if (MaximumIteration) MaximumIteration = *MaximumIteration / 3;
  moveSpeed = kSpeed;
  currentAngle = transform().EulerAngles().z;
  levelController = engine::FindObjectOfType<Level43Controller>();
  if (!levelController) engine::LogWarning("Cat43Controller: no Level43Controller; the cat runs on its own");
  InitializationTail();
  IntroductionFlash(nullptr, true, 5);
  engine::StartRoutine(this, Invincible());
}

// Until this clears the flag, ColliderBadLayer ignores contacts; ColliderLimitationLayer does not
// look at it.
engine::Routine Cat43Controller::Invincible() {
  co_await engine::WaitForSeconds(kInvincibleSeconds);
  _isInvincible = false;
}

// The angle that points the cat's up direction at the world origin. atan2 measures from the x
// axis, hence the 90 taken off: at (0, -4) it gives 90, the result is 0, and straight up leads to
// the origin.
Vec3 Cat43Controller::MoveRotation() const {
  const Vec3 p = transform().Position();
  return {0, 0, std::atan2(-p.y, -p.x) * engine::kRad2Deg - 90};
}

void Cat43Controller::InitializationTail() {
  currentAngle = MoveRotation().z;
  transform().SetLocalEulerAngles({0, 0, currentAngle});
  // The dogs turn with the cat, then stay where they are in the world as it runs off.
  for (engine::Transform* child : transform().Children()) {
    if (child->sceneObject().Name() != "dogs") continue;
    child->SetParent(nullptr, true);
    // Detaching changes the list of children being walked, so the loop must end here.
    return;
  }
  if (!Minions.empty()) engine::LogWarning("Cat43Controller: no child 'dogs' to leave in the world");
}

void Cat43Controller::UpdateMinions(float time) {
  for (auto& dog : Minions)
    if (dog) dog->UpdateOrientationAndMove2(90, moveSpeed, time);
}

bool Cat43Controller::Ended() const {
  Level43Controller* level = levelController.Get();
  // _shouldStop alone is enough, so a dead cat stays stopped even when no level controller was
  // found.
  return _shouldStop || (level && level->IsFinish());
}

void Cat43Controller::CustomUpdate() {
  // The line stands still once the game is over, won or lost.
  if (Ended()) return;
  const float t = GetDeltaTime();
  const Vec3 p = transform().Position();
  UpdateMinions(t);
  const Vec3 up = transform().Up();
  transform().SetPosition({p.x + up.x * moveSpeed * t, p.y + up.y * moveSpeed * t, p.z});
  if (transform().Position() == p) return;  // paused
  isEating = false;
  Turn(t);
}

// Turned by the same bounded step it ran, so a curve has the same radius at any frame rate.
void Cat43Controller::Turn(float step) {
  // Keys take precedence over both sensors. A positive value lowers the angle, which turns the cat
  // clockwise.
  if (const float keys = KeyTurn(); keys != 0) {
    currentAngle -= keys * kKeyTurnRate * step;
    // Kept in step so that the accelerometer branch does not see one big change when the keys are
    // let go.
    _previousNbIteration = NbIteration;
    transform().SetLocalEulerAngles({0, 0, currentAngle});
    if (ShouldHandleVibration(transform().Rotation().z, kVibrationStep)) SoundManager::VibrateLightImpact();
  } else if (HasGyroscope) {
    // Left wins if both sides report movement.
    const bool left = IsMovementLeft(), right = !left && IsMovementRight();
    if (left) currentAngle += GetCurrentAngleAbsolute() * moveAngle * step;
    if (right) currentAngle -= GetCurrentAngleAbsolute() * moveAngle * step;
    if (left || right) transform().SetLocalEulerAngles({0, 0, currentAngle});
    if (ShouldHandleVibration(transform().Rotation().z, kVibrationStep)) SoundManager::VibrateLightImpact();
  } else {
    // The turn follows the change in NbIteration since the last call, not the length of the step.
    // Going from 2 to 5 gives -3, which the two sides apply with opposite signs; an unchanged
    // value turns nothing.
    const float change = _previousNbIteration - NbIteration;
    if (IsMovementLeft()) currentAngle += kAccelerometerFrame * change * -kAccelerometerTurn;
    else if (IsMovementRight()) currentAngle += kAccelerometerFrame * change * kAccelerometerTurn;
    _previousNbIteration = NbIteration;
    transform().SetLocalEulerAngles({0, 0, currentAngle});
  }
}

void Cat43Controller::ColliderGoalLayer(engine::Collider2D& other) {
  if (Ended()) return;
  isEating = true;
  SceneObject& star = other.sceneObject();
  SparkleBurst(star.transform().Position(), 95);
  star.SetActive(false);
  SoundManager::PlayCoin();
  if (levelController) levelController->FruitWasEaten();
  SoundManager::VibrateSuccess();
}

void Cat43Controller::Die() {
  if (Renderer) FlashSprites({Renderer.Get()}, 5, 0.1f, false);
  // Set before Finish, so that a further contact finds Ended true and cannot kill the cat twice.
  _shouldStop = true;
  SoundManager::PlayHit();
  Finish(false, 0);
  SoundManager::VibrateHeavyImpact();
}

void Cat43Controller::ColliderLimitationLayer(engine::Collider2D&) {
  if (Ended()) return;
  Die();
}

void Cat43Controller::ColliderBadLayer(engine::Collider2D&) {
  if (_isInvincible || Ended()) return;
  Die();
}

}  // namespace game
