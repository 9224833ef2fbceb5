#pragma once
// "Get the stars": a cat runs across the yard without stopping and the player turns it by
// tilting the device; a line of dogs trots in its track. Eating every star wins; running into
// a hedge, or into a dog once the first half second is over, loses, and so does the clock.
#include <string>

#include "game/Levels/BaseLevelController.h"

namespace game {

class Cat43Controller;

class Level43Controller : public BaseLevelController {
 public:
  // Units kept between an edge and where the cat enters or a star lies.
  static constexpr float kEdgeInset = 1;

  Level43Controller() : BaseLevelController("Level43") {}

  bool CanSnakeSpawnAtTop = false;
  std::string Snake;  // template path of the cat with its dogs (set in the scene)
  int fruitsNumber = 0;  // stars left

  VariantTable Variants() override;
  void RandomShootEasy();
  void RandomMedium();
  void RandomHard1();
  void RandomHard2();

  void LateInitializationFromScreenFitInternal() override;
  void SpawnFruit();
  void HeadInitialization();
  void GenerateLeft();
  void GenerateTop();
  void GenerateBottom();
  void GenerateRight();
  void FruitWasEaten();

  // The edge the cat came in from: 0 left, 1 bottom, 2 right, 3 top; -1 before it has.
  int SpawnEdge() const { return _spawnEdge; }
  Vec3 SpawnPoint() const { return _spawnAt; }
  Cat43Controller* Cat() const { return _cat.Get(); }

 private:
  void Make(Vec3 at);
  int _spawnEdge = -1;
  Vec3 _spawnAt;
  engine::Ref<Cat43Controller> _cat;
};

}  // namespace game
