#include "game/Levels/LevelScenes.h"

namespace game {

// One line per mini-game, in level order. Each LevelNN/LevelNNScene.h declares its builder.
void RegisterLevelScenes(engine::Engine& /*engine*/) {}

}  // namespace game
