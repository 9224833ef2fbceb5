#pragma once
// The bouncing cat of "Jump". It stays where it is across the screen and only goes up and down:
// every platform it lands on throws it up again. The platforms are solid only while it falls or
// is nearly still, so it passes up through them. It turns to face the way the tilt slides the
// world under it.
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Camera33Controller;
class Level33Controller;

class Player33Controller : public BasePlayerController {
 public:
  static constexpr float kMass = 1.2f;
  static constexpr float kAppearSeconds = 1.05f;  // the appear effect's length, and a little
  static constexpr float kGravityScale = 1.2f;  // long enough in the air to bring a platform from the far side of a wide screen

  // Set in the scene.
  engine::Ref<SceneObject> Foot;                 // the feet that land, moved under the turned body
  engine::Ref<engine::SpriteRenderer> Sprite;    // the drawn cat (a child, so its flash scales only it)
  engine::SpritePtr Right;                       // the side view, shown once it has turned
  engine::SpritePtr Center;                      // the front view it starts with

  float jumpValue = 12;
  engine::Ref<Level33Controller> _level33Controller;
  engine::Ref<Camera33Controller> _cameraController;
  engine::Ref<SceneObject> _latestPlatform;
  bool _canJump = false;
  float _preventNewJumpTime = 0.15f;
  float _newJumpTime = 0.2f;
  float _velocityYMin = 0.1f;
  int _direction = 2;  // 0 facing left, 1 facing right, 2 not turned yet
  bool _hasBeenChanged = false;
  float _shift = 0.4f;

  void CustomStart() override;
  void CustomUpdate() override;
  void CollisionObjectLayer(const engine::Collision2D& collision) override;
  void ColliderGoalLayer(engine::Collider2D& other) override;
  void ColliderBadLayer(engine::Collider2D& other) override;

  void SetMovementLeft();
  void SetMovementRight();
  float GetAndUpdateNewShiftIfNeeded();

  int Bounces() const { return _bounces; }

 private:
  bool LevelFinished() const;
  // The drawn cat squashed on landing and springing back.
  void Squash();

  float _x = 0;  // where it stays across the screen
  float _playing = 0;
  Vec3 _spriteScale{1, 1, 1};
  int _bounces = 0;
};

}  // namespace game
