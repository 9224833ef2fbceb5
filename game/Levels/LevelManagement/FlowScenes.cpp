#include "game/Levels/LevelManagement/FlowScenes.h"

#include "game/Prefabs/FlowPrefabs.h"

namespace game {

void RegisterFlowScenes(engine::Engine& engine) { RegisterFlowPrefabs(engine); }

}  // namespace game
