#pragma once
// "Remain visible": the view sinks steadily and platforms keep appearing below it, each a
// little lower than the one before and somewhere else across. The cat, steered by tilting, has
// to get down from platform to platform fast enough to stay on the screen, and reach the star
// that waits on a platform some way down. Leaving the screen, above or below, loses.
#include <string>

#include "game/Controllers/BaseLevelControllerWithPooling.h"

namespace game {

class Cat03Controller;

class Level03Controller : public BaseLevelControllerWithPooling {
 public:
  static constexpr int kPoolSize = 10;
  static constexpr float kGapMin = 1.3f, kGapMax = 1.6f;  // between two platforms, below the height
  static constexpr float kCatAbovePlatform = 2;
  static constexpr float kStarAbovePlatform = 1;
  static constexpr float kBottomBelowScreen = 2;
  static constexpr float kGenerationBelowScreen = 1;
  static constexpr float kPlatformXs[] = {7, 6, 4, 2, 3, 1, 0, -1, -7, -2, -4, -6};

  Level03Controller() : BaseLevelControllerWithPooling("Level03") {}

  // Set in the scene.
  std::string Player;  // template path of the cat
  std::string Star;    // template path of the star
  engine::Ref<SceneObject> generationPoint;  // moves with the view, below the screen
  engine::Ref<SceneObject> bottom;           // the limit below the screen

  float platformHeight = 0;
  float cameraMoveSpeed = 1.8f;  // units per second
  int _minCreation = 10;         // the platform (counting from 1) that carries the star
  int _currentCreation = 0;

  VariantTable Variants() override;
  void RandomPlatformsEasy();
  void RandomPlatformsMedium();
  void RandomPlatformHard();

  void CustomAwake() override;
  void CustomUpdate() override;
  void LateInitializationFromScreenFitInternal() override;

  void InitializeShuffleBag();
  // The next platform, below the last one, at the bag's next x; null when the pool has none.
  SceneObject* CreateObstacle();

  // For tests, pilots and the scene's decoration.
  Cat03Controller* Cat() const { return _cat.Get(); }
  SceneObject* StarObject() const { return _star.Get(); }
  SceneObject* LastPlatform() const { return _lastPlatform.Get(); }

 private:
  engine::Ref<Cat03Controller> _cat;
  engine::Ref<SceneObject> _star, _lastPlatform;
};

}  // namespace game
