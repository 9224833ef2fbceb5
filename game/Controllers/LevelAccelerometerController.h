#pragma once
// A bench scene controller for checking a device's attitude by eye: it prints the gyroscope's
// attitude, turned into the screen's frame, on its own text label every frame. It has no
// mini-game around it: no variants, no hooks, no touches, no timer.
#include "engine/core/object.h"
#include "engine/render/text_label.h"
#include "game/Levels/BaseLevelController.h"

namespace game {

class LevelAccelerometerController : public BaseLevelController {
 public:
  LevelAccelerometerController() : BaseLevelController("LevelAccelerometer") {}

  float AccelerometerUpdateInterval = 1.0f / 60.0f;
  float LowPassKernelWidthInSeconds = 1.0f;
  float _lowPassFilterFactor = 0;
  engine::Ref<engine::TextLabel> _text;

  void Awake() override {}
  void Start() override;
  void Update() override;
  void LateUpdate() override {}
  VariantTable Variants() override { return {}; }

  // The label's text for an attitude.
  static std::string AttitudeText(engine::Quat attitude);
};

}  // namespace game
