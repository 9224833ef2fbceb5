#pragma once
// "Snake, get the stars": a snake slides in from an edge of the garden and the player steers it
// by tilting the device. Every star eaten makes it one segment longer; eating them all wins,
// running into a hedge or into its own body loses, and so does the clock.
#include <string>

#include "game/Levels/BaseLevelController.h"

namespace game {

class Snake08;

class Level08Controller : public BaseLevelController {
 public:
  // Units kept between an edge and where the snake enters or a star lies.
  static constexpr float kEdgeInset = 1;

  Level08Controller() : BaseLevelController("Level08") {}

  bool CanSnakeSpawnAtTop = false;
  int SnakeTailCount = 200;
  std::string Snake;  // template path of the head (set in the scene)
  int fruitsNumber = 0;
  // Set in the scene: the hole the snake comes out of, put where it enters.
  engine::Ref<SceneObject> Burrow;

  VariantTable Variants() override;
  void RandomHard2();
  void RandomHard1();
  void RandomMedium();
  void RandomShootEasy();

  void LateInitializationFromScreenFitInternal() override;
  void FruitWasEaten();

  // The edge the snake came in from: 0 left, 1 bottom, 2 right, 3 top; -1 before it has.
  int SpawnEdge() const { return _spawnEdge; }
  Snake08* Head() const { return _head.Get(); }

 private:
  void HeadInitialization();
  void SpawnFruit();
  int _spawnEdge = -1;
  engine::Ref<Snake08> _head;
};

}  // namespace game
