/*
 * Moves the cat about the world origin according to its steering, and handles the stars and dogs
 * it meets. Each update takes the first source available: keys or the simulated phone, then the
 * gyroscope, then plain tilt steps. All of them end in MoveDirection, which turns the cat and
 * gives the vibration ticks. Positive steering is counter-clockwise, which is left at the top of
 * the moon. Stars are reported to Level28Controller, while a dog finishes the game from here.
 */
#include "game/Levels/Level28/Player28Controller.h"

#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/TiltSensors.h"
#include "game/Levels/Kit/SparkleBurst.h"
#include "game/Levels/Level28/Level28Controller.h"
#include "game/Levels/Level28/Orbit.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Input;

void Player28Controller::SetupAwake() {
  GyroscopeController2::SetupAwake();
  // The picture is a child: its appearing scale and the facing (this object's scale) apart.
  if (!Renderer) Renderer = sceneObject().GetComponentInChildren<engine::SpriteRenderer>();
}

void Player28Controller::CustomStart() {
  GyroscopeController2::CustomStart();
  moveSpeed = kSpeed;
  level28Controller = engine::FindObjectOfType<Level28Controller>();
  // The scale the scene gave the cat stands for facing left; walk() derives both facings from it,
  // so the turn made on stopping can't build up.
  _localScaleX = transform().LocalScale().x;
  if (Renderer) _normal = Renderer->GetSprite();
  _previousPosition = transform().Position();
  UpdateOrientation({0, 0, 0}, -90);
  if (Renderer) {
    std::vector<engine::SpriteRenderer*> own{Renderer.Get()};
    IntroductionFlash(&own, true, 5);
  }
}

// Left wins when both sides are held. At 5.5 units and a speed of 27 the cat covers 148.5 degrees
// a second, a full round in about 2.4 seconds.
std::optional<float> Player28Controller::KeySteering() {
  if (Input::GetKey(engine::Keys::A) || Input::GetKey(engine::Keys::Q)) return kKeySteering;
  if (Input::GetKey(engine::Keys::D)) return -kKeySteering;
  if (std::optional<float> turn = tilt::SimulatedTurn()) return -*turn * kKeySteering;
  return std::nullopt;
}

void Player28Controller::CustomUpdate() {
  GyroscopeController2::CustomUpdate();
  UpdateOrientation({0, 0, 0}, -90);
  if (!_canJump) return;
  // Cleared first, so a frame without steering leaves 0 here, not the last angle.
  MoveAngle = 0;
  // Decided, or paused: keys held over the pause menu must not turn the cat about.
  if (LevelController && (LevelController->IsFinish() || LevelController->IsPause())) return;
  Vec3 scale = transform().LocalScale();
  // Faces the way it is steered, even while the steering is still too weak to move it.
  auto walk = [&](float angle, bool left) {
    _isNoMove = false;
    MoveAngle = angle;
    scale.x = left ? _localScaleX : -_localScaleX;
    transform().SetLocalScale(scale);
    MoveDirection(MoveAngle);
  };
  if (std::optional<float> keys = KeySteering()) {
    walk(*keys, *keys > 0);
  } else if (HasGyroscope) {
    if (IsMovementLeft()) {
      walk(GetCurrentAngleAbsolute(), true);
    } else if (IsMovementRight()) {
      walk(-GetCurrentAngleAbsolute(), false);
    } else if (!_isNoMove) {
      // Stopping, the cat turns about and looks at the player.
      scale.x = -scale.x;
      transform().SetLocalScale(scale);
      if (Renderer && _normal) Renderer->SetSprite(_normal);
      // Makes the turn happen once per stop: without it the cat would flip on every still frame.
      // It starts out true, so a cat that hasn't walked yet keeps its facing.
      _isNoMove = true;
      MoveDirection(0);
    }
  } else {
    if (IsMovementLeft()) walk(kWithoutGyroscope * NbIteration, true);
    else if (IsMovementRight()) walk(-kWithoutGyroscope * NbIteration, false);
  }
}

void Player28Controller::MoveDirection(float moveDirection) {
  level28::RotateAboutOrigin(transform(), engine::Time::DeltaTime() * moveDirection * moveSpeed);
  if (ShouldHandleVibration(transform().Position(), kVibrationStep)) {
    ++_ticks;
    SoundManager::VibrateLightImpact();
  }
}

// Measures the straight distance from the place of the last tick, not from the last frame.
// _previousPosition moves only when a tick is given, so small steps add up: at 0.25 units a frame,
// the third frame (0.75) passes 0.6.
bool Player28Controller::ShouldHandleVibration(Vec3 valueInScope, float difference) {
  const Vec3 d = valueInScope - _previousPosition;
  if (std::hypot(d.x, d.y) <= difference) return false;
  _previousPosition = valueInScope;
  return true;
}

void Player28Controller::ColliderGoalLayer(engine::Collider2D& star) {
  if (LevelController && LevelController->IsFinish()) return;
  SceneObject& o = star.sceneObject();
  if (!o.ActiveInHierarchy()) return;
  SoundManager::PlayCoin2();
  SparkleBurst(o.transform().Position(), 60);
  // Switched off before it is reported; a further contact with the same star then stops at the
  // active check above and isn't counted twice.
  o.SetActive(false);
  if (level28Controller) level28Controller->ObjectHasBeenTaken();
}

// Ignored once the level is finished, so a dog met after the last star can't turn a win into a
// loss.
void Player28Controller::CollisionBadLayer(const engine::Collision2D&) {
  if (LevelController && LevelController->IsFinish()) return;
  Finish(false, 0);
  if (Collider) Collider->SetEnabled(false);
  if (Renderer) FlashSprites({Renderer.Get()}, 5, 0.1f, false);
}

}  // namespace game
