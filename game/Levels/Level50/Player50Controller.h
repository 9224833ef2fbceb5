#pragma once
// The cat's jet in "Destroy the ennemies": the jet steering, a fish fired ahead at a steady
// beat, and the end of the run when a poison reaches it.
#include <string>

#include "game/Levels/Abstracts/JetPlayer.h"

namespace game {

class Player50Controller : public JetPlayer {
 public:
  static constexpr float kClimbTilt = 10, kSinkTilt = -7;  // degrees

  // Set in the scene.
  std::string FishTemplate;
  engine::Ref<SceneObject> ShootPosition, Body;

  float _minTimeShot = 1.35f;
  float _currentTimeShot = 0.5f;  // so the first fish comes 0.85 s in

  void CustomUpdate() override;
  void ColliderObjectLayer(engine::Collider2D& other) override;
  SceneObject* Shoot();

  int FishFired() const { return _fired; }

 private:
  float _tilt = 0;
  int _fired = 0;
};

}  // namespace game
