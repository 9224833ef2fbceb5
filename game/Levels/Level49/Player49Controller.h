#pragma once
// The cat's jet in "Hold the screen to rise up": the jet steering, a nose that lifts while
// climbing and dips while sinking, a flame that roars while the screen is held, and the catch
// of a star.
#include "game/Levels/Abstracts/JetPlayer.h"

namespace game {

class Player49Controller : public JetPlayer {
 public:
  static constexpr float kClimbTilt = 12, kSinkTilt = -8;  // degrees
  static constexpr int kSparkleOrder = 60;

  // Set in the scene: the drawn jet and its flame (children of the jet).
  engine::Ref<SceneObject> Body, Flame;

  void CustomStart() override;
  void CustomUpdate() override;
  void ColliderGoalLayer(engine::Collider2D& other) override;

  int StarsCaught() const { return _caught; }

 private:
  float _tilt = 0;
  float _flame = 0.6f;
  float _flicker = 0;
  int _caught = 0;
};

}  // namespace game
