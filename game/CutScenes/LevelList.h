#pragma once
// The hidden level list: a button back to the hub and one per mini-game of the story, each
// loading its mini-game directly, outside any world run (so it replays itself after every
// ending until the player leaves through the pause menu).
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace game {

class LevelList : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> Button;

  void Start() override;
  void AddButton(engine::SceneObject* grid, const std::string& label, std::function<void()> onClick);
  // The earlier run flow's launcher; the list itself does not offer it.
  void AddLauncherButton(engine::SceneObject* grid);
};

// Builds the scene "LevelList".
void BuildLevelList();

}  // namespace game
