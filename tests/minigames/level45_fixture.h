#pragma once
// Plays "Destroy the poisons" headless: the poisons and the shield as a player sees them, and
// a guard that turns the shield the way a person would.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/Levels/Level45/Level45Layout.h"
#include "game/Testing/MiniGameHarness.h"
#include "level45_guard.h"
#include "tests/support/held.h"

namespace l45 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;
using steering::Name;

inline WorldRunContext RecordRun() { return RecordRunOfOneGame(); }

class Game {
 public:
  // `gyroscope`: whether the device the cat meets has one (decided when the scene starts).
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
    HarnessOptions o = HarnessOptions::For("Level45").WithVariant(variant).WithSeed(seed).WithSize(w, hgt);
    o.worldRun = run;
    if (soundManager) o.WithSoundManager();
    return o;
  }

  void Restart(const std::string& variant, uint64_t seed) {
    h.Restart(variant, seed);
    level = h.ControllerAs<Level45Controller>();
    player = engine::FindObjectOfType<Player45Controller>();
    guard = Guard{};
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
  // Guards with `how` until the end or `seconds`.
  bool Defend(Steer how, float seconds = 30, bool faceTheGoal = false) {
    guard.how = how;
    return Play([&] { guard.Act(h.App(), faceTheGoal); }, seconds);
  }

  // The cat's body collider: a test that only watches the poisons come takes it away.
  engine::Collider2D* BodyCollider() const {
    return player && player->Body ? player->Body->sceneObject().GetComponent<engine::Collider2D>() : nullptr;
  }

  MiniGameHarness h;
  testsupport::Held<Level45Controller> level;
  testsupport::Held<Player45Controller> player;
  Guard guard;
};

}  // namespace l45
