/*
 * Carries a cow through grazing, being lifted by the beam, being dropped and reaching the ship.
 * Trigger contacts drive the changes: the player layer lifts or drops it, and the overlap layer
 * finishes the level. While _isHitByLaser is set, CustomUpdate pulls the cow towards the ship;
 * otherwise its body is left to physics, and touching the ground starts the grazing animation.
 * _isFinish closes the cycle: after it, no lift, drop or grazing begins.
 */
#include "game/Levels/Level29/Cow29Controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level29/Player29Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Cow29Controller::CustomStart() {
  _flyingSprites = engine::Sprites::Frames(FlyingFrames);
  if (_flyingSprites.empty()) engine::LogError(std::string("Cow29Controller: no frames in ") + FlyingFrames);
  ship = engine::Find(ShipName);
  if (!ship) engine::LogError("Cow29Controller: no 'ship' in the scene; the cow has nowhere to go");
  // The cow's feet: the solid box that lands on the meadow, as big as the cow itself.
  SceneObject* hitGround = engine::Find(HitGroundName);
  auto* feet = hitGround ? hitGround->GetComponentInChildren<engine::BoxCollider2D>() : nullptr;
  auto* own = GetComponent<engine::BoxCollider2D>();
  if (feet && own) {
    feet->SetSize(own->Size());
    feet->SetOffset(own->Offset());
  } else {
    engine::LogError("Cow29Controller: 'cowhitground' needs a box collider among its children, the cow one of its own");
  }
  _player29Controller = engine::FindObjectOfType<Player29Controller>();
  _renderer = Renderer;
  AnimationPlayerController::CustomStart();
  // Saved before any lift, because Lift overwrites Sprites and Drop needs these frames back.
  _eatingSprites = Sprites;
}

void Cow29Controller::CustomUpdate() {
  AnimationPlayerController::CustomUpdate();
  if (!_isHitByLaser || !ship) return;
  const Vec3 at = transform().Position();
  const Vec3 to = ship->transform().Position();
  const float step = kLiftSpeed * engine::Time::DeltaTime();
  const Vec3 d{to.x - at.x, to.y - at.y, 0};
  const float length = d.Length();
  // Snaps to the ship when the remaining way is no longer than one step, so the cow doesn't
  // overshoot and swing back and forth. It also keeps a zero length out of the division below. The
  // cow's own z is kept throughout.
  if (length <= step || length <= 0) transform().SetPosition({to.x, to.y, at.z});
  else transform().SetPosition({at.x + d.x / length * step, at.y + d.y / length * step, at.z});
  if (!_isFinish) HandleLightVibrationLoop();
}

void Cow29Controller::OnDestroy() {
  // Leaving the scene while lifted (the pause menu's home button): the hum must not follow.
  if (_isHitByLaser && !_isFinish) SoundManager::StopAdditionalSound(false);
}

// Half the time each way round, with a size between kSpinMin and kSpinMax.
float Cow29Controller::DrawSpinAngle() {
  if (RandomHelper::GetRandomBool()) return engine::Random().Range(kSpinMin, kSpinMax);
  return engine::Random().Range(-kSpinMax, -kSpinMin);
}

void Cow29Controller::OnTriggerEnter2D(engine::Collider2D& other) {
  const int layer = other.sceneObject().Layer();
  if (layer == Layers().PlayerLayer) {
    // The cow's body and its feet both meet the beam: it takes the cow once.
    if (++_beamContacts == 1 && !_isFinish && !_isHitByLaser) Lift();
  } else if (layer == Layers().CanPlayerOverlapLayer && !_isFinish) {
    DoFinish();
  }
}

void Cow29Controller::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.sceneObject().Layer() != Layers().PlayerLayer) return;
  // One part leaving takes 2 to 1 and the cow stays up; it drops when the last one leaves. The
  // floor at 0 keeps a stray exit from making the next entry count as 0.
  _beamContacts = std::max(0, _beamContacts - 1);
  if (_beamContacts == 0 && _isHitByLaser && !_isFinish) Drop();
}

void Cow29Controller::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.otherObject && collision.otherObject->Layer() == Layers().ObjectCanOverlap) Graze();
}

void Cow29Controller::OnCollisionStay2D(const engine::Collision2D& collision) {
  // A cow dropped before it ever left the grass lands without a new contact.
  if (!StartAnimation) OnCollisionEnter2D(collision);
}

// Swaps in the flying frames from the first one and takes the cow away from physics. A kinematic
// body ignores gravity but still follows its velocity, so the velocity is cleared to leave the
// movement to CustomUpdate.
void Cow29Controller::Lift() {
  ++_lifts;
  if (LevelController) SoundManager::PlayAdditionalSound(LevelController->AdditionalClip);
  Sprites = _flyingSprites;
  Frame = 0;
  DeltaTime = 0;
  FrameSeconds = kFlyingFrameSeconds;
  StartAnimation = true;
  _isHitByLaser = true;
  if (RigidBody) {
    RigidBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
    RigidBody->SetVelocity({0, 0});
  }
  // The earlier rotation is killed first; otherwise the uprighting of a recent drop would fight
  // this spin.
  sequence.Kill();
  sequence = Tween::Rotate(&sceneObject(), {0, 0, DrawSpinAngle()}, kSpinSeconds).SetTarget(this);
}

void Cow29Controller::Drop() {
  ++_drops;
  SoundManager::StopAdditionalSound(false);
  Sprites = _eatingSprites;
  Frame = 0;
  DeltaTime = 0;
  FrameSeconds = kGrazingFrameSeconds;
  // The animation rests during the fall and starts again through Graze on landing, so the first
  // grazing picture is set by hand here.
  StartAnimation = false;
  if (_renderer && !Sprites.empty()) _renderer->SetSprite(Sprites.front());
  _isHitByLaser = false;
  sequence.Kill();
  sequence = Tween::Rotate(&sceneObject(), {0, 0, 0}, kUprightSeconds).SetTarget(this);
  if (RigidBody) RigidBody->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void Cow29Controller::Graze() {
  // A cow brushing the grass while held by the beam must not count as landed.
  if (_isHitByLaser || _isFinish) return;
  StartAnimation = true;
}

// _isHitByLaser isn't cleared, so a lifted cow goes on moving to the ship while it fades. Setting
// _isFinish keeps later beam exits from dropping it and ends the vibration.
void Cow29Controller::DoFinish() {
  SoundManager::StopAdditionalSound(false);
  _isFinish = true;
  if (_renderer) Tween::Fade(_renderer.Get(), 0, kFadeSeconds).SetTarget(this);
  Tween::DelayedCall(kFinishDelay, [this] { Finish(true, 0); }).SetTarget(this);
  // The callback holds its own reference to the saucer and checks it when it runs, as the saucer
  // may be gone by then.
  engine::Ref<Player29Controller> saucer = _player29Controller;
  Tween::DelayedCall(kCheerDelay, [saucer] {
    if (saucer) saucer->CanStartAnimation(nullptr);
  }).SetTarget(this);
}

}  // namespace game
