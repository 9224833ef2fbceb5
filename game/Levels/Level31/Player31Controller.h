#pragma once
// The swinging hammer of "Hit the dogs". It turns about its pivot with the tilt, between
// _minAngle and _maxAngle (degrees about z, positive to the left). A dog it touches is knocked
// out; the hammer rests against that dog until the dog's hit animation is over.
#include "engine/physics/collider2d.h"
#include "engine/routine/routine.h"
#include "game/Controllers/GyroscopeController2.h"

namespace game {

class Player31Controller : public GyroscopeController2 {
 public:
  static constexpr const char* LeftDog = "left";
  static constexpr const char* RightDog = "right";
  // Without a gyroscope the angle is the tilt's steps times 550 degrees per second, taken over
  // one frame of the game's 60 (9.17 degrees a step).
  static constexpr float StepDegreesPerSecond = 550;
  static constexpr float NominalFrameSeconds = 1.0f / 60;

  float _currentAngle = 0;
  float coefficient = 18;  // turning gain with a gyroscope
  float _minAngle = -90;
  float _maxAngle = 90;

  float GetSmoothingValue() override { return 0.18f; }

  void CustomStart() override;
  void CustomUpdate() override;
  // Replaces the dispatch by layer: a dog is known by its name.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void AdditionalActionAfterAnimationFromOtherAnimationIsFinished(SceneObject* dog) override;

  void SetDefaultMinAngle() { _minAngle = -90; }
  void SetDefaultMaxAngle() { _maxAngle = 90; }
  void UpdateMinAngle(float minAngle) { _minAngle = minAngle; }
  void UpdateMaxAngle(float maxAngle) { _maxAngle = maxAngle; }
  engine::Routine ExtendAngleAfterAWhile(engine::Ref<engine::Collider2D> coll);

 private:
  bool Finished() const;
};

}  // namespace game
