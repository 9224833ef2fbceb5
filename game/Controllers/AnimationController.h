#pragma once
// Flip-book animation of a sprite that belongs to someone else: decorations, and characters whose
// logic lives in another behaviour. Frames come from the scene or from a resource folder.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class BasePlayerController;

class AnimationController : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> PlayerRenderer;
  // When set, its sprite is animated instead of PlayerRenderer.
  engine::Ref<BasePlayerController> PlayerController;
  bool Loop = false;
  float FrameSeconds = 1;
  // Resource folder of the frames, used when Sprites is empty ("Characters/cat_walk").
  std::string Location;
  bool _stopAnimation = false;
  std::vector<engine::SpritePtr> Sprites;
  int _frame = 0;
  float _deltaTime = 0;
  bool RandomStartSprite = false;
  bool RandomStartDeltaTime = false;

  void Start() override;
  void Update() override;

  virtual void CustomAnimationStart() {}
  virtual void DoSomethingWhenAnimationIsFinished() {}
  virtual void CustomAnimationUpdate() {}
  virtual bool ShouldStopAnimation() { return false; }

  void SetFrame(int frameValue) { _frame = frameValue; }
  void SetDeltaTime(float time) { _deltaTime = time; }
  // SetStopAnimation(false) with SetFrame(0) plays a finished animation again.
  void SetStopAnimation(bool stopAnimation) { _stopAnimation = stopAnimation; }

 private:
  bool warned_ = false;
};

}  // namespace game
