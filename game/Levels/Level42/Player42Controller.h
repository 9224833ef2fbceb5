#pragma once
// The cat of "Swallow apples, avoid poisons": a held finger opens its mouth. Apples must land
// in an open mouth, poisons on a shut one; anything else bounces off and loses.
#include "engine/render/sprite.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Ball42Controller;

class Player42Controller : public BasePlayerController {
 public:
  static constexpr float kBounceHeight = 2, kFadeSeconds = 1;
  static constexpr float kMirrorSeconds = 0.18f;
  static constexpr int kMirrorToggles = 5;

  engine::SpritePtr _eatSprite;
  engine::SpritePtr _sitSprite;
  int image = 0;
  int _currentRecord = 0;
  bool _isEating = false;
  bool _isLost = false;
  bool _isFinish = false;
  // From the object's origin (the middle of its picture) to the mouth, where balls land.
  Vec3 MouthOffset;

  void CustomStart() override;
  void ColliderGoalLayer(engine::Collider2D& other) override;
  void ColliderBadLayer(engine::Collider2D& other) override;

  void TouchStart();
  void TouchEnd();
  void Win();
  void MoveBallOutside(engine::SceneObject* ball, bool finishWithLose);
  void FlashLose();

  static float BounceSeconds(int direction);
  Vec3 MouthPosition() const { return transform().Position() + MouthOffset; }

 private:
  // The ball behind a contact, once: null when it has been handled already.
  Ball42Controller* Arriving(engine::Collider2D& other);
  bool LevelOver() const;
};

}  // namespace game
