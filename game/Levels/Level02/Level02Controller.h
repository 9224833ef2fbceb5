#pragma once
// "Avoid enemy jets": the cat's plane flies to the right towards a star; formations of three
// enemy planes fly at it from the right, and tilting the device turns its nose up or down to
// slip past them. Touching an enemy loses; reaching the finish wins. There is no time limit.
// Five formations stand 11 units apart from the start; one more follows the fifth once it has
// passed the spawn point ahead of the camera.
#include <string>

#include "engine/core/object.h"
#include "game/Controllers/BaseLevelControllerWithPooling.h"

namespace game {

class Level02Controller : public BaseLevelControllerWithPooling {
 public:
  static constexpr int kPoolSize = 9;
  static constexpr float kFirstX = 7, kPitchX = 11;
  static constexpr int kFirstFormations = 5;
  // The planes of a formation: the middle one a little behind, the others above and below.
  static constexpr float kWingY = 1.5f, kMaxLag = 0.5f;
  static constexpr int kMiddleOrder = 4, kTopOrder = 3, kBottomOrder = 5;
  static constexpr float kMaxAnimationStart = 1;
  static constexpr float kPlayerX = -9;

  Level02Controller() : BaseLevelControllerWithPooling("Level02") {}

  // Template path of the player's plane (set in the scene).
  std::string Player;
  int _maxGeneration = 6;
  int _currentGeneration = 0;
  engine::Ref<SceneObject> _latestEnemyPlane;
  // Set in the scene.
  engine::Ref<SceneObject> PointCreateEnemyPoint;
  float _minX = 12;
  float _maxX = 13;

  VariantTable Variants() override;
  void CustomAwake() override;
  void CustomUpdate() override;

  void TriplePlatforms();
  void InstantiateTripleEnemies(float x, float y);

  // For tests and tools: the player's plane, and the x and height of each formation made.
  SceneObject* PlayerPlane() const { return _player.Get(); }
  const std::vector<engine::Vec2>& Formations() const { return _formations; }

 private:
  SceneObject* TakePlane(Vec3 at, int order);
  engine::Ref<SceneObject> _player;
  std::vector<engine::Vec2> _formations;
};

}  // namespace game
