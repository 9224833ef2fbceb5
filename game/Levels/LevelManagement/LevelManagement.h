#pragma once
// The earlier run flow, kept beside the world runs: three lives over the definition list,
// with a lives screen "LevelDescription" between two levels. Nothing in the main flow
// creates it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/LevelManagement/LevelDefinition.h"

namespace engine {
class TextLabel;
}

namespace game {

class LevelManagement : public engine::Behaviour {
 public:
  int Lives = 0;
  std::optional<bool> LatestResult;

  void Start() override;
  std::string GetNextLevel();

 private:
  std::vector<LevelDefinition::World> _world;
  int _index = 0;
};

// The lives screen of the earlier flow.
class LevelDescription : public BaseLevelController {
 public:
  LevelDescription() : BaseLevelController("LevelDescription") {}
  engine::Ref<engine::TextLabel> text;

  // Replaces the level lifecycle's set-up: this screen has no variants and no time.
  void Awake() override;
  VariantTable Variants() override { return {}; }
};

// Builds the scene "LevelDescription".
void BuildLevelDescription();

}  // namespace game
