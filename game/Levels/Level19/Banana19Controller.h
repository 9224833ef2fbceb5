#pragma once
// A banana the player drags over the road through an enlarged touch target. It glows white
// while held and tells the level, which shows the star highlights.
#include "engine/core/behaviour.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Levels/ISceneObjectCollider.h"

namespace game {

class Level19Controller;
class SceneObjectToIncreaseCollider;

class Banana19Controller : public engine::Behaviour, public ISceneObjectCollider {
 public:
  static constexpr float kTouchScale = 25;

  engine::Ref<Level19Controller> _level19Controller;
  float _roadMaxY = 0;
  float _roadMinY = 0;
  engine::Sequence _sequence;
  engine::Ref<engine::SpriteRenderer> _renderer;
  engine::Color _initialColor{0.75f, 0.75f, 0.75f, 0.8f};
  engine::Ref<SceneObjectToIncreaseCollider> Wrapper;

  void Start() override;
  void Intro(engine::SpriteRenderer* renderer);

  float BoundMinReachedY() override { return _roadMinY; }
  float BoundMaxReachedY() override { return _roadMaxY; }
  float BoundMinReachedX() override;
  float BoundMaxReachedX() override;
  void OnObjectSelected() override;
  void OnObjectUnselected() override;
};

}  // namespace game
