#pragma once
// The cat of "Remain visible": the platform cat, a little quicker, which walks (and shows its
// walk) while tilted, stands facing the player and turns about when the tilt stops, and lands
// with a knock and a puff on every new platform.
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/Levels/Level01/Player01Controller.h"

namespace game {

class Cat03Controller : public Player01Controller {
 public:
  static constexpr float kMoveUpdate = 1.65f;

  // Set in the scene: the drawn cat, a child, so that its appear effect and the turns of the
  // cat itself never fight over one scale.
  engine::Ref<engine::SpriteRenderer> Sprite;

  float _localScaleX = 1;
  engine::SpritePtr _normal;
  bool _isNoMove = true;
  bool ShouldNotMoveAnimation = true;

  void SetupAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;
  float GetMoveUpdate() const override { return kMoveUpdate; }
  void AdditionalActionMovementLeft() override;
  void AdditionalActionMovementRight() override;
  void NoMoveAdditionalAction() override;
  // Leaving the screen: as for any platform cat, and a failure buzz on top.
  void ColliderLimitationLayer(engine::Collider2D& other) override;
  // Platforms are walked on; they do nothing to the cat.
  void CollisionGroundLayer(const engine::Collision2D& /*collision*/) override {}

  // The ground collider under the feet, if any.
  engine::Collider2D* GroundUnderFeet() const;
  int Landings() const { return _landings; }
  // The platform the cat stands on, if any.
  SceneObject* Standing() const { return _standing.Get(); }

 private:
  void Walk(float scaleX);
  void Puff() const;
  engine::Ref<SceneObject> _standing;
  engine::Ref<SceneObject> _lastLanded;
  int _landings = 0;
};

}  // namespace game
