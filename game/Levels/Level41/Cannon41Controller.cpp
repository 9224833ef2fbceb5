/*
 * Moves the cannon ball from barrel to barrel and ends the level when it is lost. CannonIsThrown
 * releases it, CustomUpdate flies it along its own up direction, and a hit on the goal layer hands
 * it to a barrel through AttachCannonToBarrel. KnockDown turns a flight into a fall, during which
 * the next barrel no longer catches it. _canBeMoved marks a flight and _isFalling a fall; a catch
 * clears both.
 */
#include "game/Levels/Level41/Cannon41Controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/Level41/Barrel41Controller.h"
#include "game/Levels/Level41/Level41Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Cannon41Controller::CustomAwake() {
  // KnockDown changes moveSpeed, so the full speed is kept apart.
  _maxSpeed = moveSpeed;
  _level41 = dynamic_cast<Level41Controller*>(LevelController.Get());
  if (!_level41) engine::LogError("Cannon41Controller: no Level41Controller in the scene");
}

void Cannon41Controller::CustomUpdate() {
  if (!_canBeMoved) return;
  transform().SetPosition(transform().Position() + transform().Up() * (moveSpeed * engine::Time::DeltaTime()));
  Level41Controller* level = _level41.Get();
  if (!level || level->IsFinish()) return;
  const float y = transform().Position().y;
  // A shot that missed would fly on for ever: past the next barrel it drops back, and below
  // the barrel it left it is lost, even where no spikes wait for it.
  if (!_isFalling && level->NextBarrel && y > level->NextBarrel->transform().Position().y + level->_distanceY / 2) {
    KnockDown();
  } else if (_currentBarrel && y < _currentBarrel->transform().Position().y - level->_distanceY / 2) {
    Finish(false, 0);
  }
}

void Cannon41Controller::CannonIsThrown() {
  if (Renderer) Renderer->SetEnabled(true);
  // The barrel's tilt at the moment of the tap becomes the line of flight.
  if (Barrel41Controller* barrel = _currentBarrel.Get()) transform().SetRotation(barrel->transform().Rotation());
  transform().SetParent(nullptr);
  _canBeMoved = true;
}

void Cannon41Controller::ColliderGoalLayer(engine::Collider2D& coll) {
  auto* barrel = coll.sceneObject().GetComponent<Barrel41Controller>();
  Level41Controller* level = _level41.Get();
  if (!barrel || !level || level->IsFinish()) return;
  // A shot that flew over the next barrel must not score by dropping into it.
  if (_isFalling && barrel == level->NextBarrel.Get()) return;
  // Must come before FinishTask, which can move NextBarrel on: the barrel to make opaque is the
  // one just reached or, after a fall, the one still waiting.
  FadeNextBarrel(1);
  _isFalling = false;
  // Back to full speed at once: a knock's slow recovery must not carry into the next shot.
  _recover.Kill();
  moveSpeed = _maxSpeed;
  level->FinishTask(barrel->sceneObject().Name());
  _currentBarrel = barrel;
  AttachCannonToBarrel(barrel);
  SoundManager::VibrateSuccess();
  barrel->_canShot = true;
}

void Cannon41Controller::AttachCannonToBarrel(Barrel41Controller* barrel) {
  if (!barrel) return;
  _currentBarrel = barrel;
  if (Renderer) Renderer->SetEnabled(false);
  _canBeMoved = false;
  transform().SetPosition(barrel->transform().Position());
  if (barrel->NoAnimationOnStartUp) {
    barrel->NoAnimationOnStartUp = false;
    return;
  }
  SceneObject* b = &barrel->sceneObject();
  Vec3 size = b->transform().LocalScale();
  b->transform().SetLocalScale({size.x * 1.5f, size.y / 3, size.z});
  Tween::Scale(b, size, 0.4f);
}

void Cannon41Controller::KnockDown() {
  // This collider has been off since the shot; without it the ball could not be caught on its way
  // down.
  if (Barrel41Controller* barrel = _currentBarrel.Get())
    if (barrel->Collider) barrel->Collider->SetEnabled(true);
  Vec3 e = transform().EulerAngles();
  // Turned by 180 degrees, up points straight down: sideways motion ends and the ball drops at its
  // present x.
  transform().SetEulerAngles({e.x, e.y, -180});
  moveSpeed = 0;
  _recover.Kill();
  _recover = Tween::To(
      this, [this] { return moveSpeed; }, [this](float v) { moveSpeed = v; }, _maxSpeed, kRecoverTime);
  FadeNextBarrel(kFallingAlpha);
  _isFalling = true;
}

void Cannon41Controller::ColliderObjectLayer(engine::Collider2D& /*coll*/) {
  // A second touch during a fall would set the speed back to 0.
  if (!_canBeMoved || _isFalling) return;
  KnockDown();
}

void Cannon41Controller::ColliderLimitationLayer(engine::Collider2D& /*coll*/) {
  SoundManager::VibrateLightImpact();
  Vec3 e = transform().EulerAngles();
  // Mirroring the angle reverses the sideways motion and keeps the vertical: 30 becomes -30.
  transform().SetEulerAngles({e.x, e.y, -e.z});
}

void Cannon41Controller::ColliderBadLayer(engine::Collider2D& /*coll*/) {
  Level41Controller* level = _level41.Get();
  if (!level || level->IsFinish()) return;
  Finish(false, 0);
}

void Cannon41Controller::FadeNextBarrel(float alpha) {
  Level41Controller* level = _level41.Get();
  Barrel41Controller* next = level ? level->NextBarrel.Get() : nullptr;
  if (!next || !next->Renderer) return;
  // Two fades running together would pull the alpha both ways.
  _barrelTransparency.Kill();
  _barrelTransparency = Tween::Sequence(this).Append(Tween::Fade(next->Renderer.Get(), alpha, kFadeTime));
}

}  // namespace game
