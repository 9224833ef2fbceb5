#pragma once
#include "engine/core/engine.h"

namespace game {

// The scenes and templates of the game flow: the story hub "Story", the screen between two
// mini-games "CutSceneTutorialTransition", the level list "LevelList" and the transition panel.
void RegisterFlowScenes(engine::Engine& engine);

}  // namespace game
