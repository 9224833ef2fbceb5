#pragma once
// Plays "Swallow apples, avoid poisons" headless: the balls in flight, a finger that holds the
// cat's mouth open, and players who handle each ball right, or wrong from some ball on.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/Levels/Level42/Ball42Controller.h"
#include "game/Levels/Level42/Level42Controller.h"
#include "game/Levels/Level42/Player42Controller.h"
#include "game/Levels/Level42/Throw42Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "tests/support/held.h"

namespace l42 {

using namespace game;
using engine::Vec3;

inline constexpr int kFinger = 1;
// Mid-screen, far from the menu button.
inline const Vec3 kTouch{0, 0, 0};

// The ball in flight that reaches the cat first, if any.
inline Ball42Controller* NextBall() {
  Ball42Controller* next = nullptr;
  for (Ball42Controller* b : engine::FindObjectsOfType<Ball42Controller>())
    if (b->sceneObject().ActiveInHierarchy() && !b->Handled && (!next || b->ArrivalTime < next->ArrivalTime))
      next = b;
  return next;
}

// Should the mouth be open for the ball that comes next? (the n-th ball handled so far)
using Policy = std::function<bool(const Ball42Controller& ball, int handled)>;
inline bool Right(const Ball42Controller& b, int) { return !b.IsPoison; }
inline bool Shut(const Ball42Controller&, int) { return false; }
inline bool Open(const Ball42Controller&, int) { return true; }

class Game {
 public:
  explicit Game(const std::string& variant, uint64_t seed = 1,
                std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720,
                bool sound = false)
      : h(Options(variant, seed, run, width, height, sound)) {
    // The first frame: the dog has thrown his first volley.
    h.Step();
    level = h.ControllerAs<Level42Controller>();
    if (level) {
      cat = level->Player42Controller.Get();
      dog = level->Throw42Controller.Get();
    }
  }

  static HarnessOptions Options(const std::string& variant, uint64_t seed, std::optional<WorldRunContext> run,
                                int width, int height, bool sound) {
    HarnessOptions o = HarnessOptions::For("Level42").WithVariant(variant).WithSeed(seed).WithSize(width, height);
    o.worldRun = run;
    if (sound) o.WithSoundManager();
    return o;
  }

  void Hold(bool open) {
    if (open == holding) return;
    holding = open;
    if (open)
      h.TouchDownWorld(kFinger, kTouch);
    else
      h.TouchUpWorld(kFinger, kTouch);
  }

  // One frame: sets the mouth for the next ball by `policy`, then steps; counts the balls
  // handled meanwhile.
  void Frame(const Policy& policy) {
    if (Ball42Controller* b = NextBall()) Hold(policy(*b, handled));
    std::vector<engine::Ref<Ball42Controller>> before;
    for (Ball42Controller* b : engine::FindObjectsOfType<Ball42Controller>())
      if (!b->Handled) before.emplace_back(b);
    h.Step();
    for (auto& b : before)
      if (b && b->Handled) ++handled;
  }
  // Plays until the level ends or `seconds` have passed; whether it ended.
  bool Play(const Policy& policy, float seconds = 40) {
    for (int f = 0; f < static_cast<int>(seconds * 60) && !h.Outcome(); ++f) Frame(policy);
    return h.Outcome().has_value();
  }

  float Now() const { return static_cast<float>(engine::Time::TimeSinceLevelLoad()); }

  MiniGameHarness h;
  testsupport::Held<Level42Controller> level;
  testsupport::Held<Player42Controller> cat;
  testsupport::Held<Throw42Controller> dog;
  bool holding = false;
  int handled = 0;
};

}  // namespace l42
