#pragma once
// The car of "Destroy the car". Every physics step the swinging arm stays on it, it loses hit
// points; it shows a more battered picture at each threshold of hpState and explodes, winning
// the mini-game, when they run out.
#include <optional>
#include <span>
#include <vector>

#include "engine/render/sprite.h"
#include "game/Levels/BasePlayerController.h"

namespace game {

class Honda07Controller;

class Car07 : public BasePlayerController {
 public:
  std::vector<engine::SpritePtr> spriteState;  // set in the scene: the damage stages
  engine::Ref<engine::SpriteRenderer> spriteTop;
  std::vector<engine::SpriteRenderer*> sprites;
  float hp = 0;
  std::vector<int> hpState{650, 500, 350, 175};
  int currentState = 0;
  float maximumAngle = 5;  // the most damage one contact step deals

  static constexpr const char* TopName = "top";
  // A swing gentler than this deals no damage.
  static constexpr float MinimumSwing = 5;
  static constexpr float FlashHalfPeriod = 0.1f;
  static constexpr float ExplosionSpeed = 0.9f;

  void SetupAwake() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  // The hammer landing on the car: a clank, whatever the swing.
  void ColliderPlayerLayer(engine::Collider2D& other) override;

  void SetState(int startState);
  // One contact step with an arm swinging at `swing`; public for the tests.
  void TakeHit(float swing);
  bool Exploded() const { return _exploded; }
  // The stage the car moves on to after a hit of `damage` left it at `hp`: the next one of
  // `table` when its threshold t has just been reached (hp >= t > hp - damage); none otherwise,
  // and none at the last stage, which has no next threshold to look up.
  static std::optional<int> NextStage(std::span<const int> table, int current, float hp, float damage);

 private:
  void ShowStage(int stage);
  void Explode();
  bool _exploded = false;
};

// The arm whose hierarchy holds `object` (itself or a parent), or null.
Honda07Controller* FindHonda(engine::SceneObject* object);

}  // namespace game
