#include "game/GameSetup.h"

#include "engine/examples/demo_scene.h"
#include "game/Levels/LevelScenes.h"
#include "game/Models/SoundManager.h"
#include "game/Prefabs/CommonPrefabs.h"
#include "game/ProjectSettings.h"

namespace game {

void SetUpGame(engine::Engine& engine) {
  ApplyProjectSettings();
  RegisterCommonPrefabs(engine);
  RegisterLevelScenes(engine);
  engine::RegisterEngineDemo(engine);
  // The main menu places the sound manager before its first frame.
  engine.RegisterTemplate("SoundManager", [] { return CreateSoundManagerObject(); });
}

const char* FirstScene(const engine::Engine& engine) { return engine.HasScene("Menu") ? "Menu" : "EngineDemo"; }

}  // namespace game
