#pragma once
// "Avoid cars, get the star": five lanes of traffic cross the screen, each lane at its own
// random rhythm and in its own direction. The player drags one or two bananas over the road;
// every fourteenth vehicle is a star. The star running into a banana wins, a car loses.
// Traffic waits until a banana has touched the star that holds it back.
#include <array>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class Car19Controller;

class Level19Controller : public BaseLevelController {
 public:
  static constexpr int kLanes = 5;
  static constexpr float kSpawnX = 24;

  Level19Controller() : BaseLevelController("Level19") {}

  // Set in the scene: template paths and the highlights shown while a banana is held.
  std::vector<std::string> Bananas;
  std::string Star;
  std::vector<engine::Ref<engine::SpriteRenderer>> RendererStarsInScope;
  std::vector<std::string> Cars;

  std::array<float, kLanes> TimeRoads{};
  std::array<float, kLanes> _timeGenerations{};
  std::array<bool, kLanes> _directions{};  // true: the lane's traffic enters from the right
  float MinGeneration = 0;
  float _maxGeneration = 0;
  float _minMoveSpeed = 0;
  float _maxMoveSpeed = 0;
  std::array<float, kLanes> _positionsY{};
  int _spwanCount = 0;
  int _spwanStarEvery = 14;
  engine::Sequence _starSequence;
  int _countDisplayStar = 0;

  VariantTable Variants() override;
  void CustomAwake() override;
  void CustomUpdate() override;

  void InitializationGeneration(float min, float max);
  void InitializationRandomDirection();
  void InitializationBanana(int total);
  void UpdateBiggestGenerationValue();
  const std::string& GetRandomCar() const;
  void HandleRoad(int i);
  void DisplayStar();
  void HideStar();
  void StopStarSequence();

  void Medium();
  void Hard();
  void Hard2();

  // The bananas made at the start, and the vehicles on the road (tests, the winning player).
  std::vector<engine::Ref<SceneObject>> MadeBananas;
  const std::vector<engine::Ref<Car19Controller>>& Vehicles();

 private:
  void SetUp(float minInterval, float maxInterval, float minSpeed, float maxSpeed, int bananas);
  void FadeStars(float alpha, float delay);
  std::vector<engine::Ref<Car19Controller>> vehicles_;
};

}  // namespace game
