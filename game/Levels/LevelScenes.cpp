#include "game/Levels/LevelScenes.h"

#include "game/Levels/Level16/Level16Scene.h"
#include "game/Levels/Level21/Level21Scene.h"

namespace game {

// One line per mini-game, in level order. Each LevelNN/LevelNNScene.h declares its builder.
void RegisterLevelScenes(engine::Engine& engine) {
  engine.RegisterScene("Level16", BuildLevel16Scene);
  RegisterLevel21(engine);
}

}  // namespace game
