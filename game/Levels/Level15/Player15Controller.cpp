#include "game/Levels/Level15/Player15Controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/flipbook.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/Levels/Level15/Level15Controller.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Tween;

void Player15Controller::CustomAwake() {
  moveSpeed = _currentSpeed = kRunSpeed;
  _defaultFrameSeconds = FrameSeconds;
  _level15Controller = dynamic_cast<Level15Controller*>(LevelController.Get());
  // The picture is a child, so that the appear and blink effects never touch the body.
  if (!Renderer) Renderer = sceneObject().GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!RigidBody) engine::LogError("Player15Controller: the runner needs a Rigidbody2D");
}

void Player15Controller::CustomStart() {
  AnimationPlayerController::CustomStart();
  StartAnimation = true;
  IntroductionFlash(nullptr, true, 5);
}

void Player15Controller::CustomUpdate() {
  if (engine::Rigidbody2D* body = RigidBody.Get()) body->SetVelocity({_currentSpeed, body->Velocity().y});
  // The stride stops in the air.
  if (canJump) AnimationPlayerController::CustomUpdate();
}

void Player15Controller::HandleTouchBegin(int /*touchFingerId*/, Vec3 /*touchPosition*/) {
  if (!canJump || Finished()) return;
  SoundManager::PlayJump();
  // A light push under the finger as the cat takes off.
  SoundManager::VibrateLightImpact();
  Jump();
}

void Player15Controller::Jump() {
  canJump = false;
  if (engine::Rigidbody2D* body = RigidBody.Get()) body->SetVelocity({body->Velocity().x, jumpForce});
  Puff(0.8f);
}

bool Player15Controller::Finished() const {
  const Level15Controller* level = _level15Controller.Get();
  return level && level->IsFinish();
}

void Player15Controller::CollisionObjectLayer(const engine::Collision2D& /*collision*/) {
  // Running on, each next ground block reports a contact too; only a landing puffs.
  if (!canJump) Puff(0.6f);
  canJump = true;
}

void Player15Controller::CollisionBadLayer(const engine::Collision2D& collision) {
  if (collision.otherObject) KnockOver(collision.otherObject);
}

void Player15Controller::ColliderBadLayer(engine::Collider2D& coll) { KnockOver(&coll.sceneObject()); }

void Player15Controller::KnockOver(SceneObject* hurdle) {
  if (!hurdle || hurdle->DestroyRequested() || Finished()) return;
  if (Level15Controller* level = _level15Controller.Get()) level->ResetCount();
  SoundManager::PlayHit3();
  SoundManager::VibrateHeavyImpact();
  StartRoutine(this, HitHurdle());
  // What the player sees fall is a copy of the hurdle's picture; the hurdle itself goes now.
  if (auto* sprite = hurdle->GetComponent<engine::SpriteRenderer>()) {
    SceneObject* fallen = engine::CreateObject("fallenHurdle");
    Vec3 p = hurdle->transform().Position();
    fallen->transform().SetPosition(p);
    auto* picture = fallen->AddComponent<engine::SpriteRenderer>(sprite->GetSprite());
    picture->SetSortingLayer(sprite->SortingLayerName());
    picture->SetSortingOrder(sprite->SortingOrder());
    // It tips forward about its feet, slides a little and fades.
    Tween::Sequence(fallen)
        .Append(Tween::Rotate(fallen, {0, 0, -80}, 0.35f).SetEase(engine::Ease::OutQuad))
        .Join(Tween::Move(fallen, p + Vec3{0.55f, -0.28f, 0}, 0.35f).SetEase(engine::Ease::OutQuad))
        .AppendInterval(0.5f)
        .Append(Tween::Fade(picture, 0, 0.4f))
        .AppendCallback([f = engine::Ref<SceneObject>(fallen)] {
          if (f) engine::Destroy(f.Get());
        });
  }
  engine::Destroy(hurdle);
}

engine::Routine Player15Controller::HitHurdle() {
  _currentSpeed = 0.5f * moveSpeed;
  FrameSeconds = 2 * _defaultFrameSeconds;
  std::vector<engine::SpriteRenderer*> sprites;
  if (Renderer) sprites.push_back(Renderer.Get());
  const float seconds = FlashSprites(sprites, kFlashes, kFlashDelay, false);
  co_await engine::WaitForSeconds(seconds);
  // The first slow-down to end brings the pace back, even when a later one is still blinking.
  _currentSpeed = moveSpeed;
  FrameSeconds = _defaultFrameSeconds;
}

void Player15Controller::CollisionGoalLayer(const engine::Collision2D& collision) {
  if (collision.other) ReachFinish(*collision.other);
}

void Player15Controller::ColliderGoalLayer(engine::Collider2D& coll) { ReachFinish(coll); }

void Player15Controller::ReachFinish(engine::Collider2D& coll) {
  coll.SetEnabled(false);
  if (Finished()) return;
  SoundManager::VibrateSuccess();
  Finish(true, 0);
}

void Player15Controller::Puff(float scale) {
  SceneObject* puff = engine::CreateObject("puff");
  Vec3 p = transform().Position();
  puff->transform().SetPosition({p.x - 0.3f, p.y + 0.1f, p.z});
  puff->transform().SetLocalScale({scale, scale, 1});
  auto* sprite = puff->AddComponent<engine::SpriteRenderer>();
  sprite->SetSortingOrder(Renderer ? Renderer->SortingOrder() + 1 : 60);
  auto* anim = puff->AddComponent<engine::FlipbookAnimation>();
  anim->frames = engine::Sprites::Frames("Effects/smoke");
  anim->frameSeconds = 0.06f;
  anim->destroyOnEnd = true;
  if (!anim->frames.empty()) sprite->SetSprite(anim->frames[0]);
}

}  // namespace game
