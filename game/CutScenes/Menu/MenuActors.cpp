/*
 * Drives the figures of the menu: sprites that animate themselves, a cat that rests between
 * rounds, a dog that throws clouds and a sun that gets hit. Menu appends the dog's SetClouds to
 * its introduction; Throw sends cloud copies to the right, and the sun answers in
 * OnTriggerEnter2D, fading a step with each counted hit until it bursts into stars. The Clone
 * methods carry over settings but not running state.
 */
#include "game/CutScenes/Menu/MenuActors.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Helpers/SceneObjectHelper.h"
#include "game/Models/SoundManager.h"

namespace game {

using engine::Random;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Tween;
using engine::Vec3;

// ---------------------------------------------------------------- copies

void SelfAnimation::CustomAnimationStart() {
  // Only fills a gap: a renderer or controller that is already set wins.
  if (!PlayerRenderer && !PlayerController) PlayerRenderer = GetComponent<SpriteRenderer>();
}

// Shared by the Clone methods here; a new setting has to be added to it, or copies fall back to
// the default.
void SelfAnimation::CopyTo(SelfAnimation& other) const {
  // The copy animates its own sprite, found when it starts.
  other.Loop = Loop;
  other.FrameSeconds = FrameSeconds;
  other.Location = Location;
  other.Sprites = Sprites;
  other.RandomStartSprite = RandomStartSprite;
  other.RandomStartDeltaTime = RandomStartDeltaTime;
}

std::unique_ptr<engine::Component> SelfAnimation::Clone() const {
  auto c = std::make_unique<SelfAnimation>();
  CopyTo(*c);
  return c;
}

// ---------------------------------------------------------------- cat

void MenuCatController::DoSomethingWhenAnimationIsFinished() {
  // Each finished round books the next one 2 seconds later, from the first frame. The call does
  // nothing if Menu has destroyed the controller meanwhile.
  engine::Ref<MenuCatController> self = this;
  Tween::DelayedCall(2, [self] {
    if (!self) return;
    self->SetFrame(0);
    self->SetDeltaTime(0);
    self->SetStopAnimation(false);
  }).SetTarget(this);
}

// ---------------------------------------------------------------- dog

void MenuDogController::CustomAnimationStart() {
  SelfAnimation::CustomAnimationStart();
  // Stopped from the start: Throw and SetClouds change the dog's picture by hand.
  SetStopAnimation(true);
}

std::unique_ptr<engine::Component> MenuDogController::Clone() const {
  auto c = std::make_unique<MenuDogController>();
  CopyTo(*c);
  c->NormalSprite = NormalSprite;
  c->Clouds = Clouds;
  // Filled in by the scene for its copy: the hand is a child of the copied dog.
  return c;
}

SpriteRenderer* MenuDogController::Renderer() const {
  if (PlayerRenderer) return PlayerRenderer.Get();
  return GetComponent<SpriteRenderer>();
}

// The throws come 0.7, 1.3 and 1.9 seconds after the start, and the normal picture returns at 2.3.
// Only the first 0.7 seconds belong to the returned sequence, so whoever appends it must wait out
// the rest.
engine::Sequence MenuDogController::SetClouds() {
  engine::Ref<MenuDogController> self = this;
  _countSprite = 0;
  _countCloud = 0;
  engine::Sequence seq = Tween::Sequence();
  seq.AppendInterval(0.7f).AppendCallback([self] {
    if (!self) return;
    self->Throw(0, 0);
    Tween::DelayedCall(0.6f, [self] {
      if (self) self->Throw(1, -0.3f);
    }).SetTarget(self.Get());
    Tween::DelayedCall(1.2f, [self] {
      if (!self) return;
      self->Throw(2, 0.3f);
      Tween::DelayedCall(0.4f, [self] {
        if (!self) return;
        if (SpriteRenderer* r = self->Renderer()) r->SetSprite(self->NormalSprite);
      }).SetTarget(self.Get());
    }).SetTarget(self.Get());
  });
  return seq;
}

void MenuDogController::Throw(int /*n*/, float shift) {
  SoundManager::PlayThrow();
  if (!Sprites.empty())
    if (SpriteRenderer* r = Renderer()) r->SetSprite(Sprites[static_cast<size_t>(_countSprite) % Sprites.size()]);
  ++_countSprite;
  if (Clouds.empty()) return;
  // The counter wraps round: with two templates the three throws use 0, 1 and 0.
  SceneObject* cloudTemplate = Clouds[static_cast<size_t>(_countCloud) % Clouds.size()].Get();
  ++_countCloud;
  if (!cloudTemplate) return;
  // Looked up by name on the first throw and kept; without such a child the cloud leaves from the
  // dog's own position.
  if (!DogHandPosition)
    if (engine::Transform* t = transform().Find("DogHandPosition")) DogHandPosition = &t->sceneObject();
  Vec3 hand = DogHandPosition ? DogHandPosition->transform().Position() : transform().Position();
  SceneObject* cloud = engine::Engine::Get().Clone(*cloudTemplate, hand, cloudTemplate->transform().Rotation());
  cloud->SetActive(true);
  // The cloud starts tiny and reaches the template's own size just as its flight ends.
  Vec3 full = cloudTemplate->transform().LocalScale();
  cloud->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
  Vec3 dog = transform().Position();
  Tween::Move(cloud, {dog.x + 10, dog.y + 0.7f + shift, dog.z}, 0.9f);
  Tween::Scale(cloud, full, 0.9f);
}

// ---------------------------------------------------------------- sun

std::unique_ptr<engine::Component> MenuSunController::Clone() const {
  auto c = std::make_unique<MenuSunController>();
  CopyTo(*c);
  c->StarTemplate = StarTemplate;
  c->HurtSprite = HurtSprite;
  return c;
}

// A cloud is remembered by its instance id, so it counts once even if it enters the trigger again.
void MenuSunController::OnTriggerEnter2D(engine::Collider2D& other) {
  SceneObject& cloud = other.sceneObject();
  if (cloud.Layer() != CloudsLayer) return;
  // Once it has burst, the sun takes no more hits (1 - 1/health would divide by zero).
  if (_health <= 0 || !_hitBy.insert(cloud.InstanceId()).second) return;

  if (auto* s = cloud.GetComponent<SpriteRenderer>()) Tween::Fade(s, 0, 0.3f);
  Tween::ShakePosition(&sceneObject(), 0.3f, 0.3f, 1, 90, true);
  SpriteRenderer* sun = PlayerRenderer ? PlayerRenderer.Get() : GetComponent<SpriteRenderer>();
  // Uses the health before this hit: from 3, the hits fade the sun to 0.67, 0.5 and 0.
  if (sun) Tween::Fade(sun, 1 - 1.0f / static_cast<float>(_health), 0.3f);
  int was = _health--;
  if (sun && HurtSprite) {
    _hurt = true;
    sun->SetSprite(HurtSprite);
    engine::Ref<MenuSunController> self = this;
    Tween::DelayedCall(0.3f, [self] {
      if (self) self->_hurt = false;
    }).SetTarget(this);
  }
  if (was > 1) {
    SoundManager::PlayHit();
  } else {
    SoundManager::PlayExplosion();
    SceneObjectHelper::Explosion(transform().Position(), 0.9f);
    engine::StartRoutine(this, Stars());
  }
}

engine::Routine MenuSunController::Stars() {
  co_await engine::WaitForSeconds(0.1f);
  engine::Ref<MenuSunController> self = this;
  // Makes one star per frame. The Ref is tested first after each wait, as the sun may be gone by
  // then.
  while (self && _countStars < _maxStars) {
    ++_countStars;
    if (SceneObject* tpl = StarTemplate.Get()) {
      Vec3 sun = transform().Position();
      engine::Quat turn = engine::Quat::Euler({0, 0, static_cast<float>(Random().RangeInt(0, 360))});
      SceneObject* star = engine::Engine::Get().Clone(*tpl, sun, turn);
      star->SetActive(true);
      // Stars 6, 12, 18 and so on drop to y = -6; the others fly 6 units to the right.
      Vec3 to = _countStars % 6 == 0 ? Vec3{sun.x + static_cast<float>(Random().RangeInt(-4, 4)), -6, 0}
                                     : Vec3{sun.x + 6, sun.y + Random().Range(-7, 5), 0};
      if (auto* s = star->GetComponent<SpriteRenderer>()) Tween::Fade(s, 1, 0.3f);
      Tween::Move(star, to, 6);
    }
    co_await engine::WaitForNextFrame();
  }
}

}  // namespace game
