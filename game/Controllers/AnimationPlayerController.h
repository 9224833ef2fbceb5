#pragma once
// An actor that animates its own sprite by flip-book, while StartAnimation is set. At the end of
// a one-shot animation it tells the actor that started it (CanStartAnimation), then itself, and
// goes idle. Subclasses that override CustomStart or CustomUpdate call these ones to keep the
// animation going.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class AnimationPlayerController : public BasePlayerController {
 public:
  bool Loop = false;
  float FrameSeconds = 1;
  // Resource folder of the frames, used when Sprites is empty.
  std::string Location;
  bool StartAnimation = false;
  bool _stopAnimation = false;
  std::vector<engine::SpritePtr> Sprites;
  // The idle state after a one-shot keeps the last frame; set Frame and DeltaTime to 0 before
  // starting again to replay it from the top.
  int Frame = 0;
  float DeltaTime = 0;
  engine::Ref<BasePlayerController> _otherPlayerController;
  bool RandomStartSprite = false;
  bool RandomStartDeltaTime = false;

  void CustomStart() override;
  void CustomUpdate() override;

  virtual void AdditionalActionAfterAnimationIsFinished() {}
  virtual void AdditionalActionAfter() {}

  // Starts the animation. The actor given is told when it ends, unless one is already set: the
  // first one stays.
  void CanStartAnimation(BasePlayerController* otherPlayerController);

 private:
  bool warned_ = false;
};

}  // namespace game
