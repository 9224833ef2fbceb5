/*
 * Binds each scene name to the function that builds that scene. The name, not the function, is
 * what the rest of the game refers to, and the two can differ: "Ending2" runs BuildEndingScene, so
 * renaming a string here means changing whoever loads it too.
 */
#include "game/CutScenes/Menu/MenuScenes.h"

#include "game/CutScenes/Ending/EndingScene.h"
#include "game/CutScenes/Opening/OpeningScenes.h"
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
  // Entry scenes of their own: nothing in the game loads them by name.
  engine.RegisterScene("CutSceneTutorial", BuildCutSceneTutorial);
  engine.RegisterScene("CutScene01", BuildCutScene01);
  engine.RegisterScene("CutSceneTutorial01", BuildCutSceneTutorial01);
}

}  // namespace game
