#pragma once
// "Get the star": a cat bounces by itself on two or three floating platforms; the player tilts
// it onto the star floating above another platform. The star wins; the thorns below and the
// limits beside the screen lose. There is no time limit.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class Cat01Controller;

class Level01Controller : public BaseLevelController {
 public:
  static constexpr float kPlatformY = 2;
  static constexpr float kPlayerY = 5;

  Level01Controller() : BaseLevelController("Level01") {}

  // Set in the scene: template paths of the cat and the star.
  std::string Player;
  std::string Star;
  // Set in the scene: the star's size, so it reads at once across the wide view, and how much
  // it swells and shrinks back as it twinkles.
  float StarScale = 1;
  float StarPulse = 0;

  Vec3 _positionPlayer;

  VariantTable Variants() override;
  void TriplePlatforms();
  void DoublePlatforms();

  void LateInitializationFromScreenFitInternal() override;
  SceneObject* InstantiateGoal(Vec3 position);
  Cat01Controller* InstantiatePlayer(Vec3 position);

  // What the tests and the pilot look at.
  Cat01Controller* Cat() const { return _cat.Get(); }
  SceneObject* Goal() const { return _goal.Get(); }
  const std::vector<engine::Ref<SceneObject>>& Platforms() const { return _platforms; }
  // Takes away the islands and the star a variant made, so that it can be run again.
  void ClearForRedraw();

 private:
  void MakePlatform(const char* resource, Vec3 position);
  static float StarHeight();

  engine::Ref<Cat01Controller> _cat;
  engine::Ref<SceneObject> _goal;
  std::vector<engine::Ref<SceneObject>> _platforms;
};

}  // namespace game
