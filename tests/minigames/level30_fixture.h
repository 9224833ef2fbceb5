#pragma once
// Plays "Avoid poisons" headless: the controller, the car and the driver of level30_driver.h.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "game/Levels/Level30/LimitRoad30Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "level30_driver.h"
#include "tests/support/held.h"

namespace l30 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;
using steering::Name;

// The variants with their rows before the finish and their poisons per row.
struct VariantCase {
  const char* name;
  int rows;
  int minPoisons, maxPoisons;
};
inline constexpr VariantCase kVariants[] = {
    {"Easy1", 6, 1, 2}, {"Easy2", 5, 2, 2}, {"Medium", 6, 2, 2}, {"Hard", 7, 2, 3}};

class Game {
 public:
  // `gyroscope`: whether the device the car meets has one (decided when the scene starts).
  explicit Game(const std::string& variant = "Easy1", uint64_t seed = 1, bool gyroscope = true,
                std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720,
                bool soundManager = false)
      : h(Options(variant, seed, run, width, height, soundManager)) {
    h.Tilt(Gravity(0));
    h.App().Sensors().Mutable().hasGyroscope = gyroscope;
    Restart(variant, seed);
  }

  static HarnessOptions Options(const std::string& variant, uint64_t seed, std::optional<WorldRunContext> run, int w,
                                int hgt, bool soundManager) {
    HarnessOptions o = HarnessOptions::For("Level30").WithVariant(variant).WithSeed(seed).WithSize(w, hgt);
    o.worldRun = run;
    if (soundManager) o.WithSoundManager();
    return o;
  }

  void Restart(const std::string& variant, uint64_t seed) {
    h.Restart(variant, seed);
    level = h.ControllerAs<Level30Controller>();
    car = engine::FindObjectOfType<Car30Controller>();
    limit = engine::FindObjectOfType<LimitRoad30Controller>();
  }

  // Plays with `act` before every frame until the end or `seconds`; true when it ended.
  bool Play(const std::function<void()>& act, float seconds) {
    for (int f = 0; f < seconds * 60 && !h.Outcome(); ++f) {
      act();
      h.Step();
    }
    return h.Outcome().has_value();
  }
  bool Drive(Steer how, bool aimAtPoison = false, float seconds = 30) {
    Driver d{.how = how, .aimAtPoison = aimAtPoison};
    return Play([&] { d.Act(h.App()); }, seconds);
  }

  Vec3 CarAt() const { return car->transform().Position(); }

  MiniGameHarness h;
  testsupport::Held<Level30Controller> level;
  testsupport::Held<Car30Controller> car;
  testsupport::Held<LimitRoad30Controller> limit;
};

}  // namespace l30
