#pragma once
// Cameras that follow smoothly: placed on a mini-game's camera, they move it every frame a
// fraction LerpValue x frame time (at most all the way) towards a target on the player, or
// towards a point the mini-game sets. The camera's z never changes.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace game {

// The part of the way a camera covers in a frame of `deltaTime`.
float FollowFraction(float lerpValue, float deltaTime);
// The camera moved towards (x, y) by that fraction, z kept.
void FollowTowards(engine::SceneObject& camera, float x, float y, float lerpValue);

// The common part of the three cameras that follow the object named "player".
class PlayerFollowingCamera : public engine::Behaviour {
 public:
  static constexpr const char* PlayerName = "player";

  void Start() override;
  void Update() override;

 protected:
  virtual engine::Vec3 Placement(engine::Vec3 camera, engine::Vec3 player) const = 0;
  virtual engine::Vec3 Target(engine::Vec3 camera, engine::Vec3 player) const = 0;
  virtual float Lerp() const = 0;

  engine::Ref<engine::SceneObject> _player;
};

class CameraXController : public PlayerFollowingCamera {
 public:
  int LerpValue = 0;
  float Margin = 0;
  bool LeaveYPosition = false;

 protected:
  engine::Vec3 Placement(engine::Vec3 camera, engine::Vec3 player) const override;
  engine::Vec3 Target(engine::Vec3 camera, engine::Vec3 player) const override;
  float Lerp() const override { return static_cast<float>(LerpValue); }
};

class CameraYController : public PlayerFollowingCamera {
 public:
  int LerpValue = 0;
  float Margin = 0;
  bool LeaveXPosition = false;

 protected:
  engine::Vec3 Placement(engine::Vec3 camera, engine::Vec3 player) const override;
  engine::Vec3 Target(engine::Vec3 camera, engine::Vec3 player) const override;
  float Lerp() const override { return static_cast<float>(LerpValue); }
};

class CameraXYController : public PlayerFollowingCamera {
 public:
  int LerpValue = 0;
  int Margin = 0;

 protected:
  engine::Vec3 Placement(engine::Vec3 camera, engine::Vec3 player) const override;
  engine::Vec3 Target(engine::Vec3 camera, engine::Vec3 player) const override;
  float Lerp() const override { return static_cast<float>(LerpValue); }
};

// Follows a point the mini-game moves; stays where the scene put it until then.
class CameraXYController2 : public engine::Behaviour {
 public:
  float _positionX = 0;
  float _positionY = 0;
  float MarginY = 0;
  float MarginX = 0;
  float LerpValue = 0;

  void UpdatePositionX(float positionX) { _positionX = positionX + MarginX; }
  void UpdatePositionY(float positionY) { _positionY = positionY + MarginY; }

  void Start() override;
  void Update() override;
};

}  // namespace game
