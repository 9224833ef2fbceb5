#pragma once
// The cat: it runs forward along its up axis at a steady pace and the tilt turns it. Its dogs
// come in its template as the child "dogs", are left in the world at the start, and are moved
// by the cat every step, before it moves itself, so the line keeps its order.
#include <vector>

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Level43Controller;
class Zombie43Controller;

class Cat43Controller : public GyroscopeController2 {
 public:
  static constexpr float kSpeed = 4;  // units per second
  static constexpr float kInvincibleSeconds = 0.5f;
  static constexpr float kVibrationStep = 0.029f;
  static constexpr float kAccelerometerTurn = 2650;
  // The accelerometer turns the cat by how far the tilt changed, not for how long: the change
  // is weighed as over one frame of the game's 60, whatever the frame took.
  static constexpr float kAccelerometerFrame = 1.0f / 60;
  // Degrees a second while a steering key is held: through the gyroscope formula a key would
  // spin the cat at 670 degrees a second, a circle smaller than its own line of dogs.
  static constexpr float kKeyTurnRate = 240;

  float currentAngle = 0;
  float moveAngle = 32;
  bool isEating = false;
  std::vector<engine::Ref<Zombie43Controller>> Minions;  // set in the template, first dog first
  engine::Ref<Level43Controller> levelController;
  float maximumDeltaTime = 0.03f;
  float minimumDeltaTime = 0.015f;
  bool _isInvincible = true;
  bool _shouldStop = false;
  float _previousNbIteration = 0;

  float GetClampValue() override { return 120; }
  float GetSmoothingValue() override { return 0.14f; }
  float GetIteration() override { return 6; }

  void CustomStart() override;
  void CustomUpdate() override;
  void ColliderGoalLayer(engine::Collider2D& other) override;
  void ColliderLimitationLayer(engine::Collider2D& other) override;
  void ColliderBadLayer(engine::Collider2D& other) override;

  // The frame time bounded to [minimumDeltaTime, maximumDeltaTime]; 0 while paused or while
  // game time stands still.
  float GetDeltaTime() const;
  void InitializationTail();
  // Euler angles that point the cat's up axis at the world origin.
  Vec3 MoveRotation() const;
  void UpdateMinions(float time);
  // Whether the cat has stopped for good (on a hedge or a dog).
  bool IsDead() const { return _shouldStop; }

 private:
  engine::Routine Invincible();
  void Turn(float step);
  void Die();
  bool Ended() const;
};

}  // namespace game
