#pragma once
// Plays "Avoid the alien dogs" headless: the dogs and the cat's platform as a player sees them,
// and a dodger that steers the way a person would.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/Levels/Level44/Level44Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "level44_dodger.h"
#include "tests/support/held.h"

namespace l44 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;
using steering::Name;

inline WorldRunContext RecordRun() { return RecordRunOfOneGame(); }

class Game {
 public:
  // `gyroscope`: whether the device the platform meets has one (decided when the scene starts).
  explicit Game(const std::string& variant = "Easy", uint64_t seed = 1, bool gyroscope = true,
                std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720,
                bool soundManager = false)
      : h(Options(variant, seed, run, width, height, soundManager)) {
    h.Tilt(steering::Gravity(0));
    h.App().Sensors().Mutable().hasGyroscope = gyroscope;
    Restart(variant, seed);
  }

  static HarnessOptions Options(const std::string& variant, uint64_t seed, std::optional<WorldRunContext> run, int w,
                                int hgt, bool soundManager) {
    HarnessOptions o = HarnessOptions::For("Level44").WithVariant(variant).WithSeed(seed).WithSize(w, hgt);
    o.worldRun = run;
    if (soundManager) o.WithSoundManager();
    return o;
  }

  void Restart(const std::string& variant, uint64_t seed) {
    h.Restart(variant, seed);
    level = h.ControllerAs<Level44Controller>();
    platform = engine::FindObjectOfType<Platform44Controller>();
    dodger = Dodger{};
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) h.Step();
  }

  // Plays with `act` before every frame until the end or `seconds`; true when it ended.
  bool Play(const std::function<void()>& act, float seconds) {
    for (int f = 0; f < seconds * 60 && !h.Outcome(); ++f) {
      act();
      h.Step();
    }
    return h.Outcome().has_value();
  }
  bool Dodge(Steer how, float seconds = 30) {
    dodger.how = how;
    return Play([&] { dodger.Act(h.App()); }, seconds);
  }
  bool StandStill(float seconds) {
    return Play([&] { dodger.Still(h.App()); }, seconds);
  }

  // The cat's body: a test that only watches the dogs come takes it away.
  engine::Collider2D* CatCollider() const {
    return level.Get() && level->Player ? level->Player->GetComponent<engine::Collider2D>() : nullptr;
  }

  MiniGameHarness h;
  testsupport::Held<Level44Controller> level;
  testsupport::Held<Platform44Controller> platform;
  Dodger dodger;
};

}  // namespace l44
