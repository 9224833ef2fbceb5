#pragma once
// "Catch the cow": a flying saucer hovers over a meadow and swings its tractor beam as the
// player turns the device. The beam lifts the cow it touches towards the ship; a cow the beam
// loses falls back and goes on grazing. The cow reaching the ship wins; there is no way to lose
// and no clock.
#include <vector>

#include "engine/core/object.h"
#include "game/Levels/BaseLevelController.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Level29Controller : public BaseLevelController {
 public:
  // How far each cloud drifts to the left before it comes back, and how long each way takes.
  static constexpr float kCloudDrift = 5;
  static constexpr float kCloudSecondsMin = 19, kCloudSecondsMax = 21;
  static constexpr int kCloudLoops = 999;

  Level29Controller() : BaseLevelController("Level29") {}

  // Set in the scene.
  std::vector<engine::Ref<engine::SpriteRenderer>> Clouds;

  VariantTable Variants() override;
  void Easy1() {}

  void CustomStart() override;

  // Seconds each way of every cloud's drift, as drawn when the scene started.
  const std::vector<float>& CloudSeconds() const { return _cloudSeconds; }

 private:
  std::vector<float> _cloudSeconds;
};

}  // namespace game
