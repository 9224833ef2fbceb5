#pragma once
// Plays one mini-game headless, for tests and the soak tool: a seed, a forced variant or a
// world-run context, scripted touches and tilt over time, stepping until the mini-game ends
// or a time cap, and the outcome.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/app.h"
#include "engine/replay/replay_file.h"
#include "game/GameLaunch.h"
#include "game/Levels/BaseLevelController.h"
#include "game/Levels/LevelManagement2.h"

namespace game {

using WorldRunContext = LaunchWorldRun;

// The world run a record world of one mini-game makes ("smash", "platform"...): the special
// variant, one life, no star target, the score the game's own.
inline WorldRunContext RecordRunOfOneGame() {
  WorldRunContext run;
  run.IsSpecialOnly = true;
  run.ResultIsFromOnlyGame = true;
  run.NumberStars = -1;
  run.Lives = 1;
  return run;
}

// Written field by field, or built in one expression:
//   MiniGameHarness h(HarnessOptions::For("Level21").WithVariant("Easy").WithSeed(3).InWorldRun());
struct HarnessOptions {
  static HarnessOptions For(std::string sceneName) {
    HarnessOptions o;
    o.scene = std::move(sceneName);
    return o;
  }
  HarnessOptions& WithVariant(std::string method) { return variant = std::move(method), *this; }
  HarnessOptions& WithSeed(uint64_t s) { return seed = s, *this; }
  HarnessOptions& InWorldRun(WorldRunContext context = {}) { return worldRun = context, *this; }
  HarnessOptions& Alone() { return worldRun.reset(), *this; }
  HarnessOptions& WithSize(int w, int h) { return width = w, height = h, *this; }
  HarnessOptions& WithSetup(std::function<void(engine::Engine&)> setup) { return extraSetup = std::move(setup), *this; }
  // A real sound manager, as the main menu would have placed it: made at the end of the set-up
  // given so far, so a later WithSetup that calls the previous one finds it in place.
  HarnessOptions& WithSoundManager();
  // A sound manager that found a gyroscope at the menu (or none): what the tilt actors read
  // when they are made.
  HarnessOptions& WithGyroscopeFromTheMenu(bool gyroscope = true);
  // The run is recorded as a replay (MiniGameHarness::Recording).
  HarnessOptions& Recorded(uint32_t everyNthFrameHashed = 1) {
    return record = true, hashInterval = everyNthFrameHashed, *this;
  }
  // The variant and world run as a replay's launch options (the harness adds the sound manager
  // when the set-up made one).
  LaunchOptions Launch() const;

  std::string scene;                        // "Level21"
  uint64_t seed = 1;
  std::string variant;                      // method name, empty = drawn as the game would
  std::optional<WorldRunContext> worldRun;  // none = the mini-game plays on its own
  int width = 1280, height = 720;
  bool soundManager = false;
  bool record = false;
  uint32_t hashInterval = 1;  // with record: a state hash after every Nth frame
  // Runs after the game's own set-up (tests register stand-in scenes here).
  std::function<void(engine::Engine&)> extraSetup;
};

class MiniGameHarness {
 public:
  explicit MiniGameHarness(HarnessOptions options);
  ~MiniGameHarness();

  engine::HeadlessApp& App() { return *app_; }
  BaseLevelController* Controller() const;
  template <class T>
  T* ControllerAs() const {
    return dynamic_cast<T*>(Controller());
  }
  LevelManagement2* Run() const { return run_.Get(); }
  bool SceneLoaded() const { return loaded_; }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      app_->Step();
      Capture();
    }
  }
  void StepSeconds(float seconds);
  // The scene loaded afresh in the same app with a variant and a seed, as a replay would be:
  // far quicker than a new harness, for tests that play many games.
  BaseLevelController* Restart(const std::string& variant, uint64_t seed);
  // Steps until the mini-game has finished or `maxSeconds` of game time have passed; true when
  // it finished. The outcome is captured at that moment (a lone mini-game reloads itself later).
  bool StepUntilFinished(float maxSeconds);

  // Input in world coordinates through the main camera.
  void TapWorld(engine::Vec3 world) { app_->TapWorld(world); }
  void TouchDownWorld(int finger, engine::Vec3 world) { app_->TouchDownWorld(finger, world); }
  void TouchMoveWorld(int finger, engine::Vec3 world) { app_->TouchMoveWorld(finger, world); }
  void TouchUpWorld(int finger, engine::Vec3 world) { app_->TouchUpWorld(finger, world); }
  // Random players keep off the menu button: a tap there pauses, and the pause's home button
  // would leave the mini-game for the hub.
  bool NearMenuButton(engine::Vec3 world) const;
  // Device tilt: gravity direction seen by the accelerometer, and the gyroscope's rate.
  void Tilt(engine::Vec3 acceleration, engine::Vec3 rotationRate = {});
  void Key(engine::Key key, bool down) { app_->Key(key, down); }

  // The run so far as a replay (empty without Recorded()). A Restart reseeds and reloads from
  // outside the recorded input: a recording replays only up to the first Restart, and a scene
  // registered by WithSetup replays only where the same set-up is given to the player.
  engine::Replay Recording();

  std::optional<bool> Outcome() const { return outcome_; }
  int FinalCount() const { return finalCount_; }
  const std::string& ChosenVariant() const { return variant_; }
  const std::vector<std::string>& Events() const { return events_; }

 private:
  void Capture();
  std::unique_ptr<engine::HeadlessApp> app_;
  std::string scene_;
  engine::Ref<LevelManagement2> run_;
  engine::Ref<BaseLevelController> controller_;
  std::optional<bool> outcome_;
  int finalCount_ = 0;
  std::string variant_;
  std::vector<std::string> events_;
  int listener_ = 0;
  bool loaded_ = false;
};

}  // namespace game
