#include "game/GameSetup.h"

#include "engine/examples/demo_scene.h"
#include "engine/render/font.h"
#include "game/Languages/Lang.h"
#include "game/CutScenes/Menu/MenuScenes.h"
#include "game/Levels/LevelManagement/FlowScenes.h"
#include "game/Levels/LevelScenes.h"
#include "game/Models/SoundManager.h"
#include "game/Prefabs/CommonPrefabs.h"
#include "game/ProjectSettings.h"

namespace game {

void SetUpGame(engine::Engine& engine) {
  // Japanese, Korean and Chinese share characters drawn differently: use the player's shapes.
  engine::Fonts::SetCjkPreference(LanguageCode(Lang::Get().Id()));
  ApplyProjectSettings();
  RegisterCommonPrefabs(engine);
  RegisterLevelScenes(engine);
  RegisterFlowScenes(engine);
  RegisterMenuScenes(engine);
  engine::RegisterEngineDemo(engine);
  // The main menu places the sound manager before its first frame.
  engine.RegisterTemplate("SoundManager", [] { return CreateSoundManagerObject(); });
}

const char* FirstScene(const engine::Engine& engine) {
  if (engine.HasScene("Menu")) return "Menu";
  if (engine.HasScene("Story")) return "Story";
  return "EngineDemo";
}

}  // namespace game
