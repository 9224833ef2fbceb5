/*
 * Builds a headless app around one scene, steps it and keeps the first result its controller
 * reports. HarnessOptions gathers the settings and chains set-up functions, which the constructor
 * runs after the game's own set-up and before the launch options are applied. The stepping methods
 * call Capture after each frame, so the outcome survives a later reload of the scene. Restart
 * reuses the app and clears that outcome for another game.
 */
#include "game/Testing/MiniGameHarness.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/GameSetup.h"
#include "game/Models/SoundManager.h"

namespace game {

HarnessOptions& HarnessOptions::WithSoundManager() {
  soundManager = true;
  // The old function is moved into the new one and called first, so set-ups run in the order they
  // were added.
  auto previous = std::move(extraSetup);
  extraSetup = [previous](engine::Engine& e) {
    if (previous) previous(e);
    CreateSoundManagerObject();
  };
  return *this;
}

HarnessOptions& HarnessOptions::WithGyroscopeFromTheMenu(bool gyroscope) {
  // Comes first so that its wrapper sits inside the one built below: the manager exists by the
  // time the gyroscope flag is written.
  WithSoundManager();
  auto previous = std::move(extraSetup);
  extraSetup = [previous, gyroscope](engine::Engine& e) {
    if (previous) previous(e);
    if (SoundManager* sm = SoundManager::Instance.Get()) sm->HasGyroscope = gyroscope;
  };
  return *this;
}

LaunchOptions HarnessOptions::Launch() const {
  LaunchOptions launch;
  if (!variant.empty()) launch.emplace_back(launch::kVariant, variant);
  if (worldRun) launch.emplace_back(launch::kWorldRun, EncodeWorldRun(*worldRun));
  return launch;
}

MiniGameHarness::MiniGameHarness(HarnessOptions options) {
  scene_ = options.scene;
  // Registered before the app exists, so events raised while the scene first loads are kept too.
  listener_ = engine::AddEventListener([this](const std::string& line) { events_.push_back(line); });
  engine::AppOptions o;
  o.scene = options.scene;
  o.seed = options.seed;
  o.width = options.width;
  o.height = options.height;
  o.launch = options.Launch();
  o.record = options.record;
  o.replayHashInterval = options.hashInterval;
  o.build = "test harness";
  if (!options.variant.empty()) BaseLevelController::ForceVariant(options.variant);
  // A separate copy, because the sound manager entry added below is for the recording only; this
  // run already has its manager from extraSetup.
  LaunchOptions recorded = o.launch;
  app_ = std::make_unique<engine::HeadlessApp>(o, [&](engine::Engine& e) {
    SetUpGame(e);
    if (options.extraSetup) options.extraSetup(e);
    loaded_ = e.HasScene(options.scene);
    ApplyLaunch(e, o.launch, options.scene);
    // A sound manager the set-up made is made again by a replay, before the world run as here.
    if (engine::FindObjectOfType<SoundManager>(true)) {
      // With no world run find_if gives the end, and the entry is appended. Otherwise variant,
      // world run becomes variant, sound manager, world run.
      auto at = std::find_if(recorded.begin(), recorded.end(), [](const auto& kv) { return kv.first == launch::kWorldRun; });
      recorded.insert(at, {launch::kSoundManager, "1"});
    }
  });
  if (auto* r = app_->Recorder()) r->SetLaunch(recorded);
  BaseLevelController::ForceVariant("");
  if (options.worldRun) run_ = engine::FindObjectOfType<LevelManagement2>(true);
  controller_ = Controller();
  if (controller_) variant_ = controller_->ChosenVariant();
}

engine::Replay MiniGameHarness::Recording() {
  if (auto* r = app_->Recorder()) return r->Snapshot();
  return {};
}

MiniGameHarness::~MiniGameHarness() {
  engine::RemoveEventListener(listener_);
  // Destroyed by hand while the other members still live; by declaration order they would go
  // before the app.
  app_.reset();
}

BaseLevelController* MiniGameHarness::Controller() const {
  if (controller_) return controller_.Get();
  if (!engine::Engine::Current()) return nullptr;
  return engine::FindObjectOfType<BaseLevelController>();
}

BaseLevelController* MiniGameHarness::Restart(const std::string& variant, uint64_t seed) {
  if (app_->Recorder() && app_->Recorder()->Frames() > 0)
    engine::LogWarning("harness: a restart is not part of the recording; its replay stops matching here");
  BaseLevelController::ForceVariant(variant);
  // Seeded before the load, so whatever the scene draws while it loads follows from the seed.
  engine::Random().Seed(seed);
  app_->engine().LoadSceneNow(scene_);
  BaseLevelController::ForceVariant("");
  controller_ = engine::FindObjectOfType<BaseLevelController>();
  outcome_.reset();
  finalCount_ = 0;
  variant_ = controller_ ? controller_->ChosenVariant() : std::string();
  return controller_.Get();
}

void MiniGameHarness::StepSeconds(float seconds) {
  // Rounds to the nearest frame at 60 per second: 0.51 s gives 31.1 and so 31 frames.
  int frames = static_cast<int>(seconds * 60.0f + 0.5f);
  for (int i = 0; i < frames; ++i) {
    app_->Step();
    Capture();
  }
}

void MiniGameHarness::Capture() {
  if (outcome_) return;
  // Uses the stored reference rather than Controller(), whose search could find the controller of
  // a reloaded scene.
  BaseLevelController* c = controller_.Get();
  if (c && c->IsFinish()) {
    outcome_ = c->FinishSuccess;
    finalCount_ = c->Count;
  }
}

bool MiniGameHarness::StepUntilFinished(float maxSeconds) {
  Capture();
  // Game time, so a frozen start (time scale 0) does not eat the budget.
  double start = engine::Time::GameTime();
  long guard = 0;
  // The guard caps the loop at 108000 steps, since game time that stands still would never use up
  // maxSeconds.
  while (!outcome_ && engine::Time::GameTime() - start < maxSeconds && guard++ < 60L * 60 * 30) {
    app_->Step();
    Capture();
  }
  return outcome_.has_value();
}

bool MiniGameHarness::NearMenuButton(engine::Vec3 world) const {
  BaseLevelController* c = Controller();
  if (!c || !c->_menuObject) return false;
  // Compares x and y only, so the button's depth does not matter.
  return engine::Vec2::Distance(c->_menuObject->transform().Position().xy(), world.xy()) < 1.5f;
}

void MiniGameHarness::Tilt(engine::Vec3 acceleration, engine::Vec3 rotationRate) {
  auto& r = app_->Sensors().Mutable();
  r.hasAccelerometer = true;
  r.hasGyroscope = true;
  r.acceleration = acceleration;
  r.gravity = acceleration;
  r.rotationRate = rotationRate;
}

}  // namespace game
