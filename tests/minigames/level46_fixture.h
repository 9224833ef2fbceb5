#pragma once
// Plays "Swallow the fish" headless: the falling things and the penguin as a player sees them,
// and a feeder that turns the beak the way a person would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "game/Levels/Level46/Level46Controller.h"
#include "game/Levels/Level46/Level46Layout.h"
#include "game/Testing/MiniGameHarness.h"
#include "level46_feeder.h"
#include "tests/support/held.h"

namespace l46 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;
using steering::Gravity;
using steering::Name;

inline int Finishes(MiniGameHarness& h) {
  return static_cast<int>(std::count_if(h.Events().begin(), h.Events().end(),
                                        [](const std::string& e) { return e.rfind("finished with ", 0) == 0; }));
}

class Game {
 public:
  // `gyroscope`: whether the device the penguin meets has one (decided when the scene starts).
  explicit Game(const std::string& variant = "Easy", uint64_t seed = 1, bool gyroscope = true,
                std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720,
                bool soundManager = false)
      : h(Options(variant, seed, gyroscope, run, width, height, soundManager)) {
    h.Tilt(Gravity(0));
    h.App().Sensors().Mutable().hasGyroscope = gyroscope;
    Restart(variant, seed);
  }

  static HarnessOptions Options(const std::string& variant, uint64_t seed, bool gyroscope,
                                std::optional<WorldRunContext> run, int w, int hgt, bool soundManager) {
    HarnessOptions o = HarnessOptions::For("Level46").WithVariant(variant).WithSeed(seed).WithSize(w, hgt);
    o.worldRun = run;
    if (soundManager) o.WithGyroscopeFromTheMenu(gyroscope);
    return o;
  }

  void Restart(const std::string& variant, uint64_t seed) {
    h.Restart(variant, seed);
    level = h.ControllerAs<Level46Controller>();
    penguin = engine::FindObjectOfType<Player46Controller>();
    feeder = Feeder{};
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
  bool Feed(Steer how, float seconds = 40, bool greedyForPoison = false) {
    feeder.how = how;
    feeder.greedyForPoison = greedyForPoison;
    return Play([&] { feeder.Act(h.App()); }, seconds);
  }
  // Turns the penguin to `angle` by the keys; false when it could not within two seconds.
  bool TurnTo(float angle) {
    feeder.how = Steer::Keys;
    for (int i = 0; i < 120; ++i) {
      if (std::abs(penguin->_currentAngle - angle) <= 2.5f) {
        feeder.Still(h.App());
        return true;
      }
      feeder.Aim(h.App(), *penguin, angle);
      h.Step();
    }
    feeder.Still(h.App());
    return false;
  }

  int Swallowed() const { return level->_fishSwallowed; }

  MiniGameHarness h;
  testsupport::Held<Level46Controller> level;
  testsupport::Held<Player46Controller> penguin;
  Feeder feeder;
};

}  // namespace l46
