/*
 * Turns a list of text options into game state before the first scene starts, taking them in list
 * order. A world run travels as one comma-separated text, so the encoder and the decoder must keep
 * the same field order.
 */
#include "game/GameLaunch.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/LevelManagement/LoaderScene.h"
#include "game/Levels/LevelManagement2.h"
#include "game/Models/SoundManager.h"

namespace game {

std::string EncodeWorldRun(const LaunchWorldRun& r) {
  return std::to_string(r.Index) + "," + std::to_string(r.IndexLevelEasy) + "," + std::to_string(r.NumberStars) + "," +
         (r.IsSpecialOnly ? "1" : "0") + "," + (r.ResultIsFromOnlyGame ? "1" : "0") + "," + std::to_string(r.Lives);
}

namespace {

bool DecodeWorldRun(const std::string& text, LaunchWorldRun& r) {
  int special = 0, only = 0;
  char tail = 0;
  // The trailing %c catches leftovers: "1,3,3,0,1,3" converts six items and passes, "1,3,3,0,1,3x"
  // converts seven and "1,3,3" three, and both are refused. Fields read before a mismatch are
  // already written to r, so use it only when this returns true.
  int n = std::sscanf(text.c_str(), "%d,%d,%d,%d,%d,%d%c", &r.Index, &r.IndexLevelEasy, &r.NumberStars, &special,
                      &only, &r.Lives, &tail);
  r.IsSpecialOnly = special != 0;
  r.ResultIsFromOnlyGame = only != 0;
  return n == 6;
}

void PlaceWorldRun(engine::Engine& e, const LaunchWorldRun& c, const std::string& scene) {
  // The world run exists before the mini-game, as when the hub creates it.
  engine::SceneObject* holder = e.CreateObject("LevelManagement");
  auto* run = holder->AddComponent<LevelManagement2>();
  run->Index = c.Index;
  run->IndexLevelEasy = c.IndexLevelEasy;
  run->NumberStars = c.NumberStars;
  run->IsSpecialOnly = c.IsSpecialOnly;
  run->ResultIsFromOnlyGame = c.ResultIsFromOnlyGame;
  run->Lives = c.Lives;
  run->WorldName = "test";
  // The run's world consists of the first scene alone.
  run->World = {scene};
  // Keeps the holder, and the run on it, when scenes change.
  e.DontDestroyOnLoad(holder);
}

}  // namespace

void ApplyLaunch(engine::Engine& e, const LaunchOptions& options, const std::string& firstScene) {
  for (const auto& [key, value] : options) {
    if (key == launch::kOpened) {
      // Another value is skipped silently, while an unknown key gets a warning.
      if (value != "scene") continue;
      // A scene opened directly, outside any world run (a mini-game replays itself): the screen
      // setting, music and tilt check the menu or the story would have made first.
      LoaderScene::KeepScreenAwake();
      // The template is registered in SetUpGame, which therefore has to come first; if no object
      // or component comes back, the gyroscope flag is simply not set.
      if (engine::SceneObject* o = e.Instantiate("SoundManager"))
        if (auto* manager = o->GetComponent<SoundManager>())
          manager->HasGyroscope = engine::Input::Sensors().Reading().hasGyroscope;
    } else if (key == launch::kVariant) {
      BaseLevelController::ForceVariant(value);
    } else if (key == launch::kSoundManager) {
      if (value == "1") CreateSoundManagerObject();
    } else if (key == launch::kWorldRun) {
      // Starts from the defaults for each option, so nothing carries over from an earlier one.
      LaunchWorldRun run;
      if (DecodeWorldRun(value, run)) PlaceWorldRun(e, run, firstScene);
      else engine::LogError("launch: a world run of '" + value + "' is not six numbers");
    } else {
      engine::LogWarning("launch: ignoring the option '" + key + "'");
    }
  }
}

}  // namespace game
