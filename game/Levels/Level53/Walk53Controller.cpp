#include "game/Levels/Level53/Walk53Controller.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

using engine::Tween;

void Walk53Controller::CustomStart() {
  AnimationPlayerController::CustomStart();
  moveSpeed = Speed;
}

float Walk53Controller::HeadingAngle() const {
  // Faces the point ten headings ahead; the art looks along its up direction.
  return std::atan2(_directionY * 10, _directionX * 10) * engine::kRad2Deg - 90;
}

void Walk53Controller::UpdateNewDirection(bool directRotation) {
  _timeDirection = engine::Random().Range(3.0f, 7.0f);
  if (!RandomHelper::GetRandom10()) {
    // A pause to look around.
    _rotate.Kill();
    _isMoving = false;
    _timeDirection = 1;
    _directionX = _directionY = 0;
    return;
  }
  float x = engine::Random().Range(-1.0f, 1.0f), y = engine::Random().Range(-1.0f, 1.0f);
  float length = std::abs(x) + std::abs(y);
  if (length < 1e-4f) x = length = 1;  // a heading of nowhere: straight to the side
  _directionX = x / length;
  _directionY = y / length;
  if (directRotation) {
    _rotate.Kill();
    _isMoving = true;
    FaceHeading();
  } else {
    DoRotate();
  }
}

void Walk53Controller::FaceHeading() {
  if (!HasHeading()) return;
  Vec3 p = transform().Position();
  UpdateOrientation(p + Vec3{_directionX, _directionY, 0} * 10, 90);
}

void Walk53Controller::DoRotate() {
  _isMoving = false;
  _rotate.Kill();
  // Standing with no heading: it stays put until its next change of mind.
  if (!HasHeading()) return;
  engine::Ref<Walk53Controller> self = this;
  _rotate = Tween::Sequence(this);
  _rotate.Append(Tween::Rotate(&sceneObject(), Vec3{0, 0, HeadingAngle()}, 0.5f)).AppendCallback([self] {
    if (self) self->_isMoving = true;
  });
}

void Walk53Controller::CustomUpdate() {
  if (LevelController && LevelController->IsFinish()) return;
  _timeDirection -= engine::Time::DeltaTime();
  if (_timeDirection < 0) UpdateNewDirection(false);
  if (!_isMoving) {
    // Standing: a bump from another animal is a nudge, not a slide across the lawn.
    if (RigidBody) RigidBody->SetVelocity({0, 0});
    return;
  }
  AnimationPlayerController::CustomUpdate();
  const Vec3 step = transform().Up() * moveSpeed;
  // Walked by the body, so the walls and the crowd stop it: an animal put forward by hand each
  // frame can be squeezed through a wall by the others.
  if (RigidBody) RigidBody->SetVelocity({step.x, step.y});
  else transform().Translate(step * engine::Time::DeltaTime());
}

void Walk53Controller::CollisionLimitationLayer(const engine::Collision2D& /*collision*/) {
  if (RandomHelper::GetRandomQuarter()) {
    _directionX += RandomHelper::GetRandomBool() ? 75.0f : -75.0f;
  } else {
    _directionX = -_directionX;
    _directionY = -_directionY;
  }
  // A turn under way would swing it back into the wall.
  _rotate.Kill();
  if (HasHeading()) _isMoving = true;
  FaceHeading();
  _timeDirection *= 2.0f / 3.0f;
}

void Walk53Controller::CollisionObjectLayer(const engine::Collision2D& /*collision*/) {
  if (!RandomHelper::GetRandomQuarter()) {
    _directionX = -_directionX;
    _directionY = -_directionY;
    DoRotate();
  } else if (RandomHelper::GetRandomBool()) {
    UpdateNewDirection(false);
  }
  _timeDirection *= 3.0f / 4.0f;
}

void Walk53Controller::StandStill() {
  _rotate.Kill();
  _isMoving = false;
  if (RigidBody) {
    RigidBody->SetVelocity({0, 0});
    RigidBody->SetAngularVelocity(0);
    RigidBody->SetBodyType(engine::RigidbodyType2D::Static);
  }
}

}  // namespace game
