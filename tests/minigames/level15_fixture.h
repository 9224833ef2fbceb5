#pragma once
// Runs the hurdle race headless: finds the hurdles and the finish line the controller has
// placed, and plays it as a person would, with a tap a little before each hurdle.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "game/Levels/Level15/Level15Controller.h"
#include "game/Levels/Level15/Player15Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "tests/support/held.h"

namespace l15 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

inline const char* const kVariants[] = {"Easy", "Medium"};

inline HarnessOptions Options(const std::string& variant, uint64_t seed = 1,
                              std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280,
                              int height = 720) {
  HarnessOptions o = HarnessOptions::For("Level15").WithVariant(variant).WithSeed(seed).WithSize(width, height);
  o.worldRun = run;
  return o;
}

// Where the cat is this far from a hurdle, a tap carries it over at the top of its jump.
constexpr float kTakeOffDistance = 2.0f;

class Race {
 public:
  explicit Race(const std::string& variant, uint64_t seed = 1, std::optional<WorldRunContext> run = WorldRunContext{},
                int width = 1280, int height = 720)
      : h(Options(variant, seed, run, width, height)) {
    level = h.ControllerAs<Level15Controller>();
    runner = level ? level->Runner.Get() : nullptr;
  }

  // What the controller has placed on the ground row, by name, in placing order.
  std::vector<SceneObject*> Placed(const std::string& name) const {
    std::vector<SceneObject*> out;
    SceneObject* row = level->BorderHorizontal.Get();
    if (!row) return out;
    for (int i = 0; i < row->transform().ChildCount(); ++i) {
      SceneObject* o = &row->transform().GetChild(i)->sceneObject();
      if (o->Name() == name && !o->DestroyRequested()) out.push_back(o);
    }
    return out;
  }
  std::vector<float> HurdleXs() const {
    std::vector<float> xs;
    for (SceneObject* o : Placed("Hurdle")) xs.push_back(o->transform().Position().x);
    return xs;
  }
  float RunnerX() const { return runner->transform().Position().x; }
  float RunnerY() const { return runner->transform().Position().y; }
  float VerticalSpeed() const { return runner->RigidBody->Velocity().y; }
  // A tap in the middle of the track, well away from the menu button.
  void Tap() {
    Vec3 cam = engine::Camera::Main()->transform().Position();
    h.TapWorld({cam.x, cam.y - 3.5f, 0});
  }
  // The next hurdle not yet passed, if any.
  std::optional<float> NextHurdle() const {
    std::optional<float> best;
    for (float x : HurdleXs())
      if (x > RunnerX() - 0.2f && (!best || x < *best)) best = x;
    return best;
  }
  // One frame of a player who jumps every hurdle, except those whose index (in placing order,
  // from 0) is in `knock`.
  void JumpFrame(const std::vector<int>& knock = {}) {
    for (float x : HurdleXs())
      if (!firstX_ || x < *firstX_) firstX_ = x;
    std::optional<float> next = NextHurdle();
    if (next && runner->canJump && *next - RunnerX() <= kTakeOffDistance && !Knocks(*next, knock)) Tap();
    h.Step();
  }
  // Plays until the end or `seconds`; true when it ended.
  bool PlayJumping(float seconds, const std::vector<int>& knock = {}) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !h.Outcome(); ++i) JumpFrame(knock);
    return h.Outcome().has_value();
  }

  MiniGameHarness h;
  testsupport::Held<Level15Controller> level;
  testsupport::Held<Player15Controller> runner;

 private:
  // Hurdles stand 12 apart from the first one's place.
  bool Knocks(float x, const std::vector<int>& knock) const {
    const int index = static_cast<int>((x - firstX_.value_or(x) + 1) / Level15Controller::kHurdleSpacing);
    for (int k : knock)
      if (k == index) return true;
    return false;
  }
  std::optional<float> firstX_;
};

}  // namespace l15
