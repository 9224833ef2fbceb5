#pragma once
// A dog of "Hit the dogs": it bobs through its idle frames until the hammer knocks it out, then
// plays its hit frames once, fades away and leaves a star behind for a moment.
#include <vector>

#include "engine/render/sprite.h"
#include "game/Controllers/AnimationPlayerController.h"

namespace game {

class Zombie31Controller : public AnimationPlayerController {
 public:
  static constexpr const char* GoalResource = "goal";
  static constexpr float FadeSeconds = 0.7f;
  static constexpr float StarSeconds = 1;
  static constexpr float StarFadeSeconds = 0.5f;

  bool _isKilled = false;
  std::vector<engine::SpritePtr> SpritesIdle;  // the idle loop (scene)
  int _frameIdle = 0;
  float _deltaTimeIdle = 0;
  float _frameSeconds = 0.25f;  // idle frame time

  void CustomStart() override;
  void CustomUpdate() override;
  void AdditionalActionAfterAnimationIsFinished() override;

  void IdleAnimation();

  // The star left behind, while it shows (tests).
  SceneObject* Star() const { return _star.Get(); }

 private:
  void ShowIdleFrame();
  engine::Ref<SceneObject> _star;
};

}  // namespace game
