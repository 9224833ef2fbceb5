#pragma once
// Shared by the Level33 tests and its winning player: the harness options, the scene's actors,
// and a player who slides the next platform up under the bouncing cat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "game/Levels/Level33/Camera33Controller.h"
#include "game/Levels/Level33/Level33Controller.h"
#include "game/Levels/Level33/Platform33Controller.h"
#include "game/Levels/Level33/Player33Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace l33 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;
using steering::Steer;

inline const char* const kVariants[] = {"Easy", "Medium", "Hard"};

inline HarnessOptions Options(const std::string& variant, uint64_t seed = 1, bool gyroscope = false,
                              std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280,
                              int height = 720) {
  HarnessOptions o = HarnessOptions::For("Level33").WithVariant(variant).WithSeed(seed).WithSize(width, height);
  o.worldRun = run;
  if (gyroscope) o.WithGyroscopeFromTheMenu();
  return o;
}

inline Level33Controller* LevelOf() { return engine::FindObjectOfType<Level33Controller>(); }

// Which way to slide the world this frame, and how far off the target still is: -1 tilts left
// (a white platform then slides right), 1 right, 0 holds still. The target is the lowest
// platform above the one the cat last bounced on (before the first bounce: none, the cat drops
// onto the first); it has to be under the cat's feet by the time the cat comes down.
struct Aim {
  int side = 0;
  float miss = 0;
};

inline Aim AimFor(Level33Controller& level) {
  Player33Controller* cat = level.Player();
  if (!cat || !cat->_latestPlatform) return {};
  const float from = cat->_latestPlatform->transform().Position().y;
  Platform33Controller* target = nullptr;
  for (Platform33Controller* p : level.ActivePlatforms()) {
    const float y = p->transform().Position().y;
    if (y > from + 0.5f && (!target || y < target->transform().Position().y)) target = p;
  }
  if (!target) return {};
  // Under the cat's middle: its feet, shifted as it turns, land on the platform either way (and
  // a target aimed at them would flip sides as the cat turns, half a screen round the wrap).
  const float x = target->transform().Position().x;
  // Round the wrap whichever way is shorter.
  const float period = level.RightEdge() - level.LeftEdge() + 2 * target->_halfBoundsX;
  float gap = cat->transform().Position().x - x;  // how far the platform must slide right
  if (gap > period / 2) gap -= period;
  if (gap < -period / 2) gap += period;
  if (std::abs(gap) < 0.25f) return {0, gap};
  // A white platform slides against the tilt, a red one with it.
  const int side = (gap > 0 ? -1 : 1) * (target->isInversePlatform ? -1 : 1);
  return {side, gap};
}

// The tilt in degrees a person would give for `aim`: full while far, gentler when near.
inline float TiltDegrees(const Aim& aim) {
  if (aim.side == 0) return 0;
  const float strength = std::clamp(3 * std::abs(aim.miss) + 4.5f, 4.5f, 24.0f);
  return static_cast<float>(aim.side) * strength;
}

// One frame of input on the app: the keys A and D, or the phone tilted (turning as it goes).
inline void Give(engine::HeadlessApp& app, Steer how, const Aim& aim) {
  if (how == Steer::Keys) {
    app.Key(engine::Keys::A, aim.side < 0);
    app.Key(engine::Keys::D, aim.side > 0);
    return;
  }
  auto& s = app.Sensors().Mutable();
  s.hasAccelerometer = true;
  s.acceleration = s.gravity = steering::Gravity(TiltDegrees(aim));
  if (how == Steer::Gyroscope) s.rotationRate = {0, 0, 0};
}

class Game {
 public:
  explicit Game(const std::string& variant, uint64_t seed = 1, bool gyroscope = false,
                std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720)
      : h(Options(variant, seed, gyroscope, run, width, height)) {
    Bind();
  }

  void Bind() {
    level = h.ControllerAs<Level33Controller>();
    cat = level ? level->Player() : nullptr;
  }

  // Plays for the star for up to `seconds`; true when the game ended.
  bool Climb(Steer how, float seconds = 40) {
    for (int f = 0; f < static_cast<int>(seconds * 60) && !h.Outcome(); ++f) {
      if (level) Give(h.App(), how, AimFor(*level));
      h.Step();
    }
    Release();
    return h.Outcome().has_value();
  }

  // Holds a tilt (or a key) to one side for up to `seconds`; true when the game ended.
  bool Hold(Steer how, int side, float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60) && !h.Outcome(); ++f) {
      Give(h.App(), how, {side, 10});
      h.Step();
    }
    Release();
    return h.Outcome().has_value();
  }

  void Release() { Give(h.App(), Steer::Keys, {}), Give(h.App(), Steer::Accelerometer, {}); }

  // Steps until `done` holds or `seconds` pass; true when it held.
  template <class Done>
  bool StepUntil(float seconds, Done done) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      h.Step();
    }
    return done();
  }

  float CameraY() const { return engine::Camera::Main()->transform().Position().y; }

  MiniGameHarness h;
  testsupport::Held<Level33Controller> level;
  testsupport::Held<Player33Controller> cat;
};

}  // namespace l33
