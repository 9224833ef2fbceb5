#pragma once
// The menu's characters: the cat who blinks and smiles now and then, the dog on his cloud who
// throws three clouds, and the sun that three clouds knock into a shower of stars.
#include <memory>
#include <set>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/Controllers/AnimationController.h"

namespace game {

// A flip-book on its own object's sprite that survives being copied from a template.
class SelfAnimation : public AnimationController {
 public:
  void CustomAnimationStart() override;
  std::unique_ptr<engine::Component> Clone() const override;

 protected:
  void CopyTo(SelfAnimation& other) const;
};

class MenuCatController : public AnimationController {
 public:
  engine::SpritePtr IdleSprite;

  MenuCatController() { FrameSeconds = 1; }
  // The idle play does not loop: it rests 2 s on its last frame, then plays again.
  void DoSomethingWhenAnimationIsFinished() override;
};

class MenuDogController : public SelfAnimation {
 public:
  engine::Ref<engine::SceneObject> DogHandPosition;
  engine::SpritePtr NormalSprite;
  std::vector<engine::Ref<engine::SceneObject>> Clouds;

  MenuDogController() { FrameSeconds = 1; }
  // The throws set the dog's pictures; the flip-book itself never plays.
  void CustomAnimationStart() override;
  std::unique_ptr<engine::Component> Clone() const override;

  // Waits 0.7 s, then the three throws start 0.6 s apart; the dog is back at rest 0.4 s after
  // the last one.
  engine::Sequence SetClouds();

 private:
  void Throw(int n, float shift);
  engine::SpriteRenderer* Renderer() const;
  int _countSprite = 0;
  int _countCloud = 0;
};

class MenuSunController : public SelfAnimation {
 public:
  engine::Ref<engine::SceneObject> StarTemplate;
  // Shown while a hit shakes the sun; optional.
  engine::SpritePtr HurtSprite;

  MenuSunController() { FrameSeconds = 1; }
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  bool ShouldStopAnimation() override { return _hurt; }
  std::unique_ptr<engine::Component> Clone() const override;

  int Health() const { return _health; }
  int CountStars() const { return _countStars; }
  static constexpr int CloudsLayer = 13;

 private:
  engine::Routine Stars();

  int _health = 3;
  int _countStars = 0;
  int _maxStars = 20;
  bool _hurt = false;
  // Each thrown cloud counts once, however it wobbles through the shaking sun.
  std::set<uint64_t> _hitBy;
};

}  // namespace game
