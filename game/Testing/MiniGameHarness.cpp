#include "game/Testing/MiniGameHarness.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/GameSetup.h"
#include "game/Models/SoundManager.h"

namespace game {

HarnessOptions& HarnessOptions::WithSoundManager() {
  auto previous = std::move(extraSetup);
  extraSetup = [previous](engine::Engine& e) {
    if (previous) previous(e);
    CreateSoundManagerObject();
  };
  return *this;
}

MiniGameHarness::MiniGameHarness(HarnessOptions options) {
  scene_ = options.scene;
  listener_ = engine::AddEventListener([this](const std::string& line) { events_.push_back(line); });
  engine::AppOptions o;
  o.scene = options.scene;
  o.seed = options.seed;
  o.width = options.width;
  o.height = options.height;
  if (!options.variant.empty()) BaseLevelController::ForceVariant(options.variant);
  app_ = std::make_unique<engine::HeadlessApp>(o, [&](engine::Engine& e) {
    SetUpGame(e);
    if (options.extraSetup) options.extraSetup(e);
    loaded_ = e.HasScene(options.scene);
    if (options.worldRun) {
      // The world run exists before the mini-game, as when the hub creates it.
      SceneObject* holder = e.CreateObject("LevelManagement");
      auto* run = holder->AddComponent<LevelManagement2>();
      const WorldRunContext& c = *options.worldRun;
      run->Index = c.Index;
      run->IndexLevelEasy = c.IndexLevelEasy;
      run->NumberStars = c.NumberStars;
      run->IsSpecialOnly = c.IsSpecialOnly;
      run->ResultIsFromOnlyGame = c.ResultIsFromOnlyGame;
      run->Lives = c.Lives;
      run->WorldName = "test";
      run->World = {options.scene};
      e.DontDestroyOnLoad(holder);
      run_ = run;
    }
  });
  BaseLevelController::ForceVariant("");
  controller_ = Controller();
  if (controller_) variant_ = controller_->ChosenVariant();
}

MiniGameHarness::~MiniGameHarness() {
  engine::RemoveEventListener(listener_);
  app_.reset();
}

BaseLevelController* MiniGameHarness::Controller() const {
  if (controller_) return controller_.Get();
  if (!engine::Engine::Current()) return nullptr;
  return engine::FindObjectOfType<BaseLevelController>();
}

BaseLevelController* MiniGameHarness::Restart(const std::string& variant, uint64_t seed) {
  BaseLevelController::ForceVariant(variant);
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
  int frames = static_cast<int>(seconds * 60.0f + 0.5f);
  for (int i = 0; i < frames; ++i) {
    app_->Step();
    Capture();
  }
}

void MiniGameHarness::Capture() {
  if (outcome_) return;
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
  while (!outcome_ && engine::Time::GameTime() - start < maxSeconds && guard++ < 60L * 60 * 30) {
    app_->Step();
    Capture();
  }
  return outcome_.has_value();
}

bool MiniGameHarness::NearMenuButton(engine::Vec3 world) const {
  BaseLevelController* c = Controller();
  if (!c || !c->_menuObject) return false;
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
