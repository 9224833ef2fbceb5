/*
 * Flies a plane along its nose, turns the nose from keys or tilt, and decides the end of the
 * level. Each frame CustomUpdate moves the plane first, then steers it and holds it on the screen;
 * a plane the player does not control stops after the move. Steering goes through SetAngle, which
 * keeps _currentAngle and the transform in step. The contact handlers do nothing once the level is
 * finished, so a later touch cannot change the result.
 */
#include "game/Levels/Level02/Player02Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Controllers/TiltSensors.h"
#include "game/Helpers/SceneObjectHelper.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Kit/SparkleBurst.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Input;
using engine::Tween;

namespace {
constexpr int kSparkleOrder = 120;
// Where the screen's edges stand when the level has no borders (a 16:9 screen).
constexpr float kDefaultTop = 5, kDefaultBottom = -5;
}  // namespace

void Player02Controller::CustomAwake() {
  // Euler angles may come as 0 to 360; the signed form turns 350 into -10, which fits the range
  // SetAngle clamps to.
  _currentAngle = engine::DeltaAngle(0, transform().LocalEulerAngles().z);
  if (!CanBeControlledByPlayer) Rotate180Degree();
  _star = engine::Find("goal");
}

void Player02Controller::CustomStart() {
  StartAnimation = true;
  GyroscopeController2::CustomStart();
  if (BaseLevelController* level = LevelController.Get()) SoundManager::PlayAdditionalSound(level->AdditionalClip);
  // The plane pops in from 0.6 of its size, as a mesh would (the template holds it smaller
  // than 1, so the mesh's absolute 0.6 would hardly show).
  const Vec3 scale = transform().LocalScale();
  // The full scale is read before shrinking, as it is the tween's target. With the template's 0.7
  // the plane starts at 0.42 and grows back in one second, slightly overshooting on the way.
  transform().SetLocalScale({0.6f * scale.x, 0.6f * scale.y, scale.z});
  Tween::Scale(&sceneObject(), scale, 1).SetEase(engine::Ease::OutBack);
}

void Player02Controller::CustomUpdate() {
  GyroscopeController2::CustomUpdate();
  FlyForward();
  if (!CanBeControlledByPlayer) return;
  // After the finish the plane still flies on, but no longer answers to steering or to the
  // screen's edges.
  if (BaseLevelController* level = LevelController.Get(); level && level->IsFinish()) return;
  Steer();
  KeepOnScreen();
}

// The nose's rotation turns UserDirection into the direction of flight: at 30 degrees up, a step
// of 1 goes 0.87 right and 0.5 up. A step that is not finite is dropped, as it would spoil the
// position for good.
void Player02Controller::FlyForward() {
  const float step = moveSpeed * engine::Time::DeltaTime();
  if (!std::isfinite(step)) return;
  transform().Translate(transform().Rotation().Rotate(UserDirection) * step);
}

// Left wins when both sides are held; the simulated turn counts only when no steering key is down.
float Player02Controller::KeyTurn() {
  if (Input::GetKey(engine::Keys::A) || Input::GetKey(engine::Keys::Q)) return -1;
  if (Input::GetKey(engine::Keys::D)) return 1;
  return tilt::SimulatedTurn().value_or(0);
}

// Picks one source a frame: keys first, then the gyroscope, then plain tilt. Keys and gyroscope
// add to the angle, so they scale with dt. Plain tilt sets the angle outright and must not: one
// step is 700 / 60 = 11.7 degrees, so an NbIteration of 3 to the left gives 35 degrees, and 8
// steps already reach the limit of 90.
void Player02Controller::Steer() {
  const float dt = engine::Time::DeltaTime();
  if (const float keys = KeyTurn(); keys != 0) {
    // A left turn is negative and must raise the nose, hence the minus. At 150 degrees a second,
    // level to straight up takes 0.6 s.
    SetAngle(_currentAngle - keys * kKeyDegreesPerSecond * dt);
  } else if (HasGyroscope) {
    // The nose turns while the device turns, and holds while it is still.
    if (IsMovementLeft()) SetAngle(_currentAngle + GetCurrentAngleAbsolute() * _moveAngle * dt);
    if (IsMovementRight()) SetAngle(_currentAngle - GetCurrentAngleAbsolute() * _moveAngle * dt);
  } else {
    // The tilt is the nose's angle; level, the nose holds.
    if (IsMovementLeft()) SetAngle(NbIteration * kTiltDegreesPerStep * kTiltFrameSeconds);
    else if (IsMovementRight()) SetAngle(NbIteration * -kTiltDegreesPerStep * kTiltFrameSeconds);
  }
  // This z is a quaternion component, the sine of half the angle, not degrees. A step of 0.04 is
  // about 4.6 degrees near level and about 6.5 near straight up.
  if (ShouldHandleVibration(transform().LocalRotation().z, kPulseStep)) {
    SoundManager::VibrateLightImpact();
    ++_pulses;
  }
}

void Player02Controller::SetAngle(float degrees) {
  // std::clamp lets a NaN through, and since the next angle builds on this one, it would never
  // leave.
  if (!std::isfinite(degrees)) return;
  _currentAngle = std::clamp(degrees, -_maximumAngle, _maximumAngle);
  const Vec3 e = transform().LocalEulerAngles();
  transform().SetLocalEulerAngles({e.x, e.y, _currentAngle});
}

void Player02Controller::KeepOnScreen() {
  BaseLevelController* level = LevelController.Get();
  SceneObject* top = level ? level->GetBorderTop() : nullptr;
  SceneObject* bottom = level ? level->GetBorderBottom() : nullptr;
  // HalfHeight keeps the whole plane inside: with edges at 5 and -5 and a half height of 0.525, y
  // stays within 4.475 either way.
  const float high = (top ? top->transform().Position().y : kDefaultTop) - HalfHeight;
  const float low = (bottom ? bottom->transform().Position().y : kDefaultBottom) + HalfHeight;
  // With no room between the edges there is nothing to hold to, and std::clamp needs its lower
  // bound not above the upper.
  if (high <= low) return;
  Vec3 p = transform().Position();
  if (p.y <= high && p.y >= low) return;
  // Against an edge the plane slides along it at its full speed: nosed into the edge it would
  // otherwise stand still there while the formations go by, and never reach the finish.
  const float step = moveSpeed * engine::Time::DeltaTime();
  // FlyForward has already moved the plane by this share of the step in x. Nosed up 60 degrees
  // that is 0.5, so the other 0.5 is added here.
  const float along = std::abs(transform().Rotation().Rotate(UserDirection).x);
  if (std::isfinite(step)) p.x += step * (1 - along);
  transform().SetPosition({p.x, std::clamp(p.y, low, high), p.z});
}

void Player02Controller::CollisionBadLayer(const engine::Collision2D& collision) {
  BaseLevelController* level = LevelController.Get();
  if (level && level->IsFinish()) return;
  SoundManager::StopAdditionalSound(false);
  SceneObjectHelper::Explosion(transform().Position(), kExplosionSpeed);
  if (SceneObject* other = collision.otherObject) {
    SceneObjectHelper::Explosion(other->transform().Position(), 1);
    other->SetActive(false);
  }
  // An uncontrolled plane that is not on the player's layer also explodes and vanishes, but only
  // the player's plane loses the level.
  const bool isPlayer = IsPlayerLayer(&sceneObject());
  sceneObject().SetActive(false);
  if (!isPlayer) return;
  SoundManager::PlayExplosion();
  SoundManager::VibrateHeavyImpact();
  Finish(false, 0);
}

void Player02Controller::ColliderNPCLayer(engine::Collider2D& finish) {
  BaseLevelController* level = LevelController.Get();
  if (level && level->IsFinish()) return;
  // Switched off at once, so the line cannot start the win a second time while the star is still
  // on its way.
  finish.sceneObject().SetActive(false);
  SceneObject* star = _star.Get();
  if (!star) {
    Finish(true, 0);
    return;
  }
  // The star comes to meet the plane and melts into it; the win follows.
  if (auto* c = star->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  const Vec3 ahead = transform().Position() + transform().Rotation().Rotate(UserDirection) * kStarAhead;
  // The callback runs a second later, when the plane or the star may be gone. Both are held as
  // references and tested before use.
  engine::Ref<Player02Controller> self = this;
  engine::Sequence s = Tween::Sequence(star).Append(Tween::Move(star, ahead, kStarSeconds));
  // Join runs the fade alongside the move; Append would start it only after the star had arrived.
  if (auto* sprite = star->GetComponent<engine::SpriteRenderer>()) s.Join(Tween::Fade(sprite, 0, kStarSeconds));
  s.AppendCallback([self, star = engine::Ref<SceneObject>(star)] {
    if (star) SparkleBurst(star->transform().Position(), kSparkleOrder);
    SoundManager::PlayCoin();
    SoundManager::VibrateSuccess();
    if (self) self->Finish(true, 0);
  });
}

// Touching the star itself wins at once, without the star's flight that follows the finish line.
void Player02Controller::ColliderGoalLayer(engine::Collider2D& star) {
  BaseLevelController* level = LevelController.Get();
  if (level && level->IsFinish()) return;
  SparkleBurst(star.transform().Position(), kSparkleOrder);
  star.sceneObject().SetActive(false);
  SoundManager::PlayCoin();
  SoundManager::VibrateSuccess();
  Finish(true, 0);
}

}  // namespace game
