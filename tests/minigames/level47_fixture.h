#pragma once
// Plays "Avoid obstacles, get the stars" headless: the ring, the ball and the spikes as a
// player sees them, and a player who turns the ring the way a person would.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "game/Testing/MiniGameHarness.h"
#include "level47_steer.h"
#include "tests/support/held.h"

namespace l47 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;
using steering::Name;

class Game {
 public:
  // `gyroscope`: whether the device the ring meets has one (decided when the scene starts).
  explicit Game(uint64_t seed = 1, bool gyroscope = true, std::optional<WorldRunContext> run = WorldRunContext{},
                int width = 1280, int height = 720, bool soundManager = false)
      : h(Options(seed, run, width, height, soundManager)) {
    h.Tilt(steering::Gravity(0));
    h.App().Sensors().Mutable().hasGyroscope = gyroscope;
    Restart(seed);
  }

  static HarnessOptions Options(uint64_t seed, std::optional<WorldRunContext> run, int w, int hgt, bool soundManager) {
    HarnessOptions o = HarnessOptions::For("Level47").WithVariant("Hard2").WithSeed(seed).WithSize(w, hgt);
    o.worldRun = run;
    if (soundManager) o.WithSoundManager();
    return o;
  }

  void Restart(uint64_t seed) {
    h.Restart("Hard2", seed);
    level = h.ControllerAs<Level47Controller>();
    ring = engine::FindObjectOfType<Circle47Controller>();
    ball = engine::FindObjectOfType<Ball47Controller>();
    player = Player{};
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
  // Plays well with `how` until the end or `seconds`.
  bool PlayWell(Steer how, float seconds = 60) {
    player.how = how;
    return Play([&] { player.Act(h.App()); }, seconds);
  }

  // Shown spikes, in slot order.
  std::vector<int> ShownSlots() const {
    std::vector<int> out;
    for (size_t i = 0; i < ring->Spikes.size(); ++i)
      if (ring->Spikes[i] && ring->Spikes[i]->sceneObject().ActiveSelf()) out.push_back(static_cast<int>(i));
    return out;
  }

  MiniGameHarness h;
  testsupport::Held<Level47Controller> level;
  testsupport::Held<Circle47Controller> ring;
  testsupport::Held<Ball47Controller> ball;
  Player player;
};

}  // namespace l47
