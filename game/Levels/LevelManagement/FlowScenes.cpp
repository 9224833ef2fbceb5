#include "game/Levels/LevelManagement/FlowScenes.h"

#include "game/CutScenes/CutSceneTutorialTransition.h"
#include "game/Prefabs/FlowPrefabs.h"

namespace game {

void RegisterFlowScenes(engine::Engine& engine) {
  RegisterFlowPrefabs(engine);
  engine.RegisterScene(BaseController::CutSceneTutorialTransitionName, BuildCutSceneTutorialTransition);
}

}  // namespace game
