#pragma once
// The snake's head. It slides forward at a steady pace and the tilt turns it; its body is the
// trail of its own last positions: every step the last segment jumps to where the head just was
// (or, after a star, a new one is laid there). Only one segment moves and at most two change
// layer per step, however long the snake is: the three right behind the head lie on a layer
// the head passes through, every one further back on "Bad", which stops it.
#include <deque>
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Level08Controller;

class Snake08 : public GyroscopeController2 {
 public:
  static constexpr float kSpeed = 4;            // units per second
  static constexpr float kInvincibleSeconds = 0.5f;
  static constexpr int kHarmlessSegments = 3;   // right behind the head, never "Bad"
  static constexpr float kVibrationStep = 0.026f;
  static constexpr float kAccelerometerTurn = 2650;
  // Degrees a second while a steering key is held: through the gyroscope formula a key would
  // turn the head 819 degrees a second, a circle tighter than the snake's own body.
  static constexpr float kKeyTurnRate = 300;
  // Every third segment is drawn: beads a fifth of a unit apart at 60 frames a second.
  static constexpr int kDrawnEvery = 3;
  static constexpr int kBodyOrder = 10;         // the oldest segment's; newer ones lie on top

  int TailCount = 0;
  float currentAngle = 0;
  float moveAngle = 39;
  bool isEating = false;
  std::string tailTemplate, failTemplate;  // template paths (set in the head's template)
  std::deque<engine::Ref<SceneObject>> tail;
  engine::Ref<Level08Controller> levelController;
  float maximumDeltaTime = 0.03f;
  float minimumDeltaTime = 0.015f;
  bool _isInvincible = true;
  bool _shouldStop = false;
  float _previousNbIteration = 0;

  // The two looks of a drawn segment, alternating to make the stripes (set in the template).
  engine::SpritePtr BodySprite, StripeSprite;

  float GetSmoothingValue() override { return 0.14f; }
  float GetIteration() override { return 6; }
  float GetClampValue() override { return 200; }

  void CustomStart() override;
  void CustomUpdate() override;

  void ColliderGoalLayer(engine::Collider2D& other) override;
  void CollisionLimitationLayer(const engine::Collision2D& collision) override;
  void CollisionBadLayer(const engine::Collision2D& collision) override;

  // The frame time bounded to [minimumDeltaTime, maximumDeltaTime]; 0 while paused.
  float GetDeltaTime() const;
  // Whether the head has died (on an edge or on itself).
  bool IsDead() const { return _shouldStop; }
  // Sorting order the head is drawn at: above every segment it will ever lay.
  int HeadOrder() const;

 private:
  void InitializationTail();
  void Die();
  void Forward(float distance);
  SceneObject* NewSegment(Vec3 at);
  // The segment that has just become the first: drawn or not, its stripe, on top of the rest.
  void Lay(SceneObject* segment);
  void UpdateLayers();
  int _laid = 0;  // segments laid at the front so far
  int _harmlessLayer = -1, _badLayer = -1;
};

}  // namespace game
