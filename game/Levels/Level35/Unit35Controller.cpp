/*
 * Steers one unit by timer and heading. Each frame CustomUpdate runs down _timeDirection, draws a
 * new heading once it drops below zero, and moves the unit along its own up direction while
 * _isMoving is set. _directionX and _directionY do not move the unit themselves; they set its
 * facing, at once in FaceHeading or over half a second in DoRotate, which holds the unit still
 * until the turn is done. The collision handlers change the same heading, and StandStill ends
 * everything by clearing enabled_.
 */
#include "game/Levels/Level35/Unit35Controller.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/Controllers/AnimationController.h"
#include "game/Helpers/RandomHelper.h"

namespace game {

using engine::Tween;

void Unit35Controller::CustomAwake() { moveSpeed = 2; }

bool Unit35Controller::Acting() const {
  return enabled_ && (!_level35Controller || !_level35Controller->IsFinish());
}

void Unit35Controller::UpdateNewDirection(bool directRotation) {
  _timeDirection = engine::Random().Range(1.5f, 5.0f);
  if (!RandomHelper::GetRandom10()) {
    // A pause for breath.
    _isMoving = false;
    _timeDirection = 1;
    _directionX = _directionY = 0;
    return;
  }
  float x = engine::Random().Range(-1.0f, 1.0f), y = engine::Random().Range(-1.0f, 1.0f);
  // Dividing by |x| + |y| makes the two parts add up to 1 in size: 0.6 and -0.2 become 0.75 and
  // -0.25.
  float length = std::abs(x) + std::abs(y);
  if (length < 1e-4f) x = length = 1;  // a heading of nowhere: straight to the side
  _directionX = x / length;
  _directionY = y / length;
  if (directRotation) {
    _isMoving = true;
    FaceHeading();
  } else {
    DoRotate();
  }
}

void Unit35Controller::FaceHeading() {
  if (_directionX == 0 && _directionY == 0) return;
  Vec3 p = transform().Position();
  // Faces the heading with its up direction.
  UpdateOrientation(p + Vec3{_directionX, _directionY, 0} * 10, 90);
}

void Unit35Controller::DoRotate() {
  _isMoving = false;
  if (_directionX == 0 && _directionY == 0) return;
  Vec3 p = transform().Position();
  Vec3 turn = GetOrientation(p + Vec3{_directionX, _directionY, 0} * 10, 90);
  float z = transform().EulerAngles().z + turn.z;
  _rotate.Kill();
  engine::Ref<Unit35Controller> self = this;
  _rotate = Tween::Sequence(this);
  _rotate.Append(Tween::Rotate(&sceneObject(), Vec3{0, 0, z}, 0.5f)).AppendCallback([self] {
    if (self && self->enabled_) self->_isMoving = true;
  });
}

void Unit35Controller::CustomUpdate() {
  if (!Acting()) return;
  _timeDirection -= engine::Time::DeltaTime();
  if (_timeDirection < 0) UpdateNewDirection(false);
  if (_isMoving) transform().Translate(transform().Up() * (moveSpeed * engine::Time::DeltaTime()));
}

void Unit35Controller::CollisionLimitationLayer(const engine::Collision2D& /*collision*/) {
  if (!Acting()) return;
  if (RandomHelper::GetRandomQuarter()) {
    // This outweighs the old heading, so the unit ends up facing almost straight sideways. The
    // size does no harm to the speed, which comes from moveSpeed alone.
    _directionX += RandomHelper::GetRandomBool() ? 75.0f : -75.0f;
  } else {
    _directionX = -_directionX;
    _directionY = -_directionY;
  }
  // A turn still running would go on rotating the unit after FaceHeading has set the new facing.
  _rotate.Kill();
  if (_directionX != 0 || _directionY != 0) _isMoving = true;
  FaceHeading();
}

void Unit35Controller::CollisionObjectLayer(const engine::Collision2D& /*collision*/) {
  if (!Acting()) return;
  if (!RandomHelper::GetRandomQuarter()) {
    _directionX = -_directionX;
    _directionY = -_directionY;
    DoRotate();
  } else if (RandomHelper::GetRandomBool()) {
    UpdateNewDirection(false);
  }
}

void Unit35Controller::StandStill() {
  enabled_ = false;
  _isMoving = false;
  _rotate.Kill();
  if (auto* animation = GetComponent<AnimationController>()) animation->SetStopAnimation(true);
  // Nothing pushes a counted unit out of its place.
  if (RigidBody) {
    RigidBody->SetVelocity({0, 0});
    RigidBody->SetBodyType(engine::RigidbodyType2D::Static);
  }
}

}  // namespace game
