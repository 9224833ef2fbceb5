/*
 * Takes a dog from an invisible, motionless start through a pop-in to a straight dash, and ends it
 * at a limit or against the cat. UpdateOrientation must be called once the dog is in its place,
 * since it aims from there and starts the tween whose end switches on the collider and the speed.
 * Limits are ignored until a countdown in CustomUpdate runs out; Leave then fades the dog and
 * destroys it.
 */
#include "game/Levels/Level44/Alien44Controller.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/Level44/Platform44Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Alien44Controller::SetupAwake() {
  BasePlayerController::SetupAwake();
  // Harmless until it has popped in.
  if (Collider) Collider->SetEnabled(false);
  if (Renderer) Renderer->SetColor({1, 1, 1, 0});
  // CustomUpdate multiplies its step by this, so the dog holds its place until the pop-in callback
  // sets kSpeed.
  moveSpeed = 0;
}

void Alien44Controller::UpdateOrientation(SceneObject* player) {
  const Vec3 at = transform().Position();
  _facing = engine::Random().RangeInt(1, 14);
  _offset = 0;
  Vec3 face = player ? player->transform().Position() : Vec3{0, 0, at.z};
  switch (_facing) {
    case 6: case 7: case 8: case 12:
      // The mirrored point sends the dog through the world origin, wherever the cat is.
      face = {-at.x, -at.y, at.z};
      break;
    case 9:
      _offset = engine::Random().RangeInt(-5, 5);
      // Across the screen at nearly its own height: from (6, 2) with an offset of -3 it aims at
      // (-6, -1).
      face = {-at.x, at.y + static_cast<float>(_offset), at.z};
      break;
    case 10:
      _offset = engine::Random().RangeInt(-5, 5);
      face = {at.x + static_cast<float>(_offset), -at.y, at.z};
      break;
    default:
      break;
  }
  transform().SetLocalEulerAngles({0, 0, 0});
  BasePlayerController::UpdateOrientation(face, 0);
  // Head first whichever way it goes, never upside down.
  const float z = std::fmod(std::fmod(transform().EulerAngles().z, 360.0f) + 360.0f, 360.0f);
  // The angle was folded into 0 to 360 for this test: -135 becomes 225 and flips the picture.
  if (Renderer) Renderer->SetFlipY(z >= 90 && z <= 270);

  if (Renderer) Renderer->SetColor({1, 1, 1, 0});
  engine::Ref<Alien44Controller> self = this;
  auto seq = Tween::Sequence(this);
  if (Renderer) seq.Append(Tween::Color(Renderer.Get(), engine::Color::White(), kPopSeconds));
  seq.Join(Tween::Scale(&sceneObject(), {kPopScale, kPopScale, 1}, kPopSeconds).SetEase(engine::Ease::OutBack));
  seq.AppendCallback([self] {
    if (!self) return;
    if (self->Collider) self->Collider->SetEnabled(true);
    self->moveSpeed = kSpeed;
  });
}

void Alien44Controller::CustomUpdate() {
  // The last picture shows how the game ended.
  if (LevelController && LevelController->IsFinish()) return;
  const float dt = engine::Time::DeltaTime();
  _age += dt;
  transform().Translate(transform().Right() * (dt * moveSpeed));
  // The 0.6 seconds outlast the pop-in by about 0.1, in which the dog covers some 0.5 units. A
  // limit it overlaps as its collider comes on is therefore ignored at first and left to
  // OnTriggerStay2D.
  if (_timeBeforeCollisionPossible > 0) _timeBeforeCollisionPossible -= dt;
}

void Alien44Controller::ColliderLimitationLayer(engine::Collider2D& /*limit*/) {
  if (_timeBeforeCollisionPossible > 0) return;
  Leave();
}

void Alien44Controller::OnTriggerStay2D(engine::Collider2D& other) {
  // A limit it met before it could take one is never entered again: heading out through it,
  // the dog would fly on for ever. Heading in, it is on its way across the screen.
  if (_leaving || _timeBeforeCollisionPossible > 0) return;
  if (other.sceneObject().Layer() != Layers().GetLimitationLayer()) return;
  Vec3 centre;
  if (engine::Camera* c = engine::Camera::Main()) centre = c->transform().Position();
  const Vec3 out = transform().Position() - centre, heading = transform().Right();
  // A positive dot product means heading away from the centre: 9 units to the right of it, heading
  // right gives 9 and leaves, heading left gives -9 and stays.
  if (out.x * heading.x + out.y * heading.y > 0) Leave();
}

void Alien44Controller::Leave() {
  if (_leaving) return;
  // Set before the fade starts, because further limit contacts during it would otherwise start
  // another.
  _leaving = true;
  engine::Ref<SceneObject> self = &sceneObject();
  auto gone = [self] {
    if (self) engine::Destroy(self.Get());
  };
  if (Renderer) Tween::Fade(Renderer.Get(), 0, kFadeSeconds).SetTarget(this).OnComplete(gone);
  else Tween::DelayedCall(kFadeSeconds, gone).SetTarget(this);
}

void Alien44Controller::ColliderPlayerLayer(engine::Collider2D& /*cat*/) {
  if (!LevelController || LevelController->IsFinish()) return;
  SoundManager::PlayHit();
  SoundManager::VibrateLightImpact();
  if (auto* platform = engine::FindObjectOfType<Platform44Controller>()) platform->Hurt();
  // Level44Controller raises Count once for each spawn, so this passes on the dogs sent so far.
  Finish(false, LevelController->Count);
}

}  // namespace game
