/*
 * Ties the scene names of the flow to the functions that build them, once the flow's prefabs are
 * registered.
 */
#include "game/Levels/LevelManagement/FlowScenes.h"

#include "game/CutScenes/CutSceneTutorialTransition.h"
#include "game/CutScenes/LevelList.h"
#include "game/CutScenes/Story.h"
#include "game/Levels/LevelManagement/LevelManagement.h"
#include "game/Prefabs/FlowPrefabs.h"

namespace game {

void RegisterFlowScenes(engine::Engine& engine) {
  RegisterFlowPrefabs(engine);
  // LoaderScene falls back to this name when a requested scene is missing, so the fallback works
  // only while it is registered.
  engine.RegisterScene(LoaderScene::StoryName, BuildStory);
  engine.RegisterScene(BaseController::CutSceneTutorialTransitionName, BuildCutSceneTutorialTransition);
  engine.RegisterScene("LevelList", BuildLevelList);
  engine.RegisterScene("LevelDescription", BuildLevelDescription);
}

}  // namespace game
