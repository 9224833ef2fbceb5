#pragma once
// "Jump": a cat bounces up from platform to platform, and the player slides the platforms
// under it by tilting (the cat itself never moves sideways). Platforms that leave one side come
// back on the other; red ones slide the other way. The star on one platform a few up wins;
// falling to the bottom of the screen loses. The camera climbs with the highest platform
// bounced on.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "game/Controllers/BaseLevelControllerWithPooling.h"

namespace game {

class Camera33Controller;
class Platform33Controller;
class Player33Controller;

class Level33Controller : public BaseLevelControllerWithPooling {
 public:
  static constexpr int kPlatformsUpFront = 12;
  static constexpr float kRiseMin = 1.5f, kRiseMax = 2.0f;
  static constexpr float kStarAbovePlatform = 1;
  static constexpr float kHardInverseMin = 0.2f, kHardInverseMax = 0.5f;

  Level33Controller() : BaseLevelControllerWithPooling("Level33") {}

  // Set in the scene.
  engine::Ref<SceneObject> GenerationPoint;  // a platform is made while the spawn point is below it
  engine::Ref<SceneObject> EndPoint;         // the bottom trigger
  engine::Ref<Camera33Controller> _camera33Controller;
  int _minCreation = 8;  // the platform (counting from 1) that carries the star
  int _currentCreation = 0;
  std::string Star;      // template path of the star
  float inversePlatformProbability = 0;
  bool _isFirstPlatformInitialized = false;
  float _minLeft = 0, _minRight = 0;
  std::vector<engine::Ref<Platform33Controller>> _platform33Collections;
  engine::RandomSource _random;

  VariantTable Variants() override;
  void Easy();
  void Medium();
  void Hard();

  void CustomAwake() override;
  void CustomStart() override;
  void CustomUpdate() override;
  void LateInitializationFromScreenFitInternal() override;

  void SetPlatformInverse(Platform33Controller* controller);
  void GenerateShuffleBag();
  // A platform from the pool at `position`, its collider switched as the others are.
  SceneObject* GetPlatformObstacle(Vec3 position);
  void EnableColliders(bool enableColliders);
  bool CollidersEnabled() const { return _collidersEnabled; }

  // Where the platforms wrap: the screen's side edges as they are now.
  float LeftEdge() const;
  float RightEdge() const;
  // The height under which a platform is out of play (the bottom trigger's lower edge).
  float BottomOfPlay() const;

  // What the platforms read from the tilt this frame: -1 left, 1 right, 0 none.
  int TiltSide() const;

  // For tests, pilots and the scene's decoration.
  SceneObject* StarObject() const { return _star.Get(); }
  Player33Controller* Player() const;
  std::vector<Platform33Controller*> ActivePlatforms() const;

 private:
  void FindCameraFollower();

  bool _collidersEnabled = true;
  engine::Ref<SceneObject> _star;
};

}  // namespace game
