#pragma once
// The cow of "Catch the cow". It grazes on the meadow until the tractor beam touches it; then
// it floats up towards the ship, spinning slowly, and fades into it. A beam that loses it lets
// it fall: it turns upright and grazes again where it lands.
//
// Held by the beam it is moved by code, so its body turns kinematic rather than static: a
// kinematic body keeps every contact (the beam's above all) under any contact rule and ignores
// gravity, so the cow rises with the beam and drops only when it truly leaves it. Only the
// beam's triggers count for that: leaving the ground, the ship or any other trigger never
// drops a cow that is still in the beam.
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/Controllers/AnimationPlayerController.h"

namespace game {

class Player29Controller;

class Cow29Controller : public AnimationPlayerController {
 public:
  static constexpr const char* FlyingFrames = "Levels/Level29/cowflying";
  static constexpr const char* ShipName = "ship";
  static constexpr const char* HitGroundName = "cowhitground";
  static constexpr float kLiftSpeed = 3;  // units per second, towards the ship
  static constexpr float kFlyingFrameSeconds = 0.2f, kGrazingFrameSeconds = 0.1f;
  static constexpr float kSpinSeconds = 6, kUprightSeconds = 1;
  static constexpr float kSpinMin = 100, kSpinMax = 140;  // degrees, either way
  static constexpr float kFadeSeconds = 1, kFinishDelay = 1, kCheerDelay = 1.0f / 3;

  engine::Ref<SceneObject> ship;
  engine::Ref<engine::SpriteRenderer> _renderer;
  engine::Ref<Player29Controller> _player29Controller;
  std::vector<engine::SpritePtr> _flyingSprites;
  std::vector<engine::SpritePtr> _eatingSprites;
  bool _isFinish = false;
  bool _isHitByLaser = false;
  engine::Tween sequence;

  void CustomStart() override;
  void CustomUpdate() override;
  void OnDestroy() override;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;

  void DoFinish();
  // The spin a lifted cow turns to: [100, 140] or [-140, -100] degrees, either with equal chance.
  static float DrawSpinAngle();

  // Beam colliders the cow is touching right now (with any of its colliders).
  int BeamContacts() const { return _beamContacts; }
  // How many times the beam has taken the cow, and let it fall.
  int Lifts() const { return _lifts; }
  int Drops() const { return _drops; }

 private:
  void Lift();
  void Drop();
  void Graze();
  int _beamContacts = 0;
  int _lifts = 0, _drops = 0;
};

}  // namespace game
