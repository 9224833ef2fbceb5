#pragma once
// "Rocket!": the rocket flies right at a steady speed through a zig-zag corridor built ahead of
// it, one wall segment per unit it advances. Holding the screen lifts its nose, letting go drops
// it. From the third bend on missiles fly back along the corridor; from the ninth a star waits
// at every bend. A star wins, a wall or a missile loses.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/Controllers/BaseLevelControllerWithPooling.h"
#include "game/Models/Pool.h"

namespace game {

class Player39Controller;

// The missile lanes, above, below or along the middle of the corridor.
enum class Direction { Up = 0, Down = 1, Center = 2 };

class Level39Controller : public BaseLevelControllerWithPooling {
 public:
  static constexpr int kObstacles = 10, kMissiles = 12, kStars = 6;

  Level39Controller() : BaseLevelControllerWithPooling("Level39") {}

  // Set in the scene.
  std::string Missile;                   // template path
  engine::Ref<SceneObject> Limit;        // the line that builds one segment each time it is passed
  engine::Ref<SceneObject> EdgeCollider;
  std::string Star;                      // template path
  engine::Ref<game::Player39Controller> Player39Controller;

  float _positionX = 5;
  float _positionY = 0;
  std::vector<Vec3> _intersections;
  int _CountSameDirection = 0;
  bool _sameDirectionGoUp = false;
  engine::Ref<Pool> _missiles, _stars;
  int _countMissile = 0;
  int _generateMissileBeforeStar = 5;
  float _probabilityTwoSide = 1;
  bool _canBeCenter = false;
  bool _onlyBeCenter = false;
  int _minRange = 0;
  int _maxRange = 0;
  int x = 0;

  VariantTable Variants() override;
  void Easy();
  void MediumDoubleSide();

  void CustomStart() override;
  void CustomUpdate() override;
  void LateInitializationFromScreenFitInternal() override;

  SceneObject* CreateObstacle(bool goUp, bool changementDirection);
  SceneObject* CreateStar();
  SceneObject* CreateMissile(bool goesUp, game::Direction direction);

  // Missiles fired and stars laid so far (tests and tools).
  int MissilesFired() const { return _missilesFired; }
  int StarsLaid() const { return _starsLaid; }

 private:
  Pool* MakePool(const std::string& name, const std::string& templatePath, int count);
  int _missilesFired = 0;
  int _starsLaid = 0;
};

}  // namespace game
