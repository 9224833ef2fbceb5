#include "game/CutScenes/Menu/MenuScenes.h"

#include "game/CutScenes/Ending/EndingScene.h"
#include "game/CutScenes/Settings/SettingsScenes.h"
#include "game/CutScenes/Tutorial/TutorialScenes.h"

namespace game {

void RegisterMenuScenes(engine::Engine& engine) {
  engine.RegisterScene("Menu", BuildMenuScene);
  engine.RegisterScene("Settings", BuildSettingsScene);
  engine.RegisterScene("Credit", BuildCreditScene);
  engine.RegisterScene("HelpTilt", BuildHelpTiltScene);
  engine.RegisterScene("HelpTouch", BuildHelpTouchScene);
  engine.RegisterScene("Ending2", BuildEndingScene);
}

}  // namespace game
