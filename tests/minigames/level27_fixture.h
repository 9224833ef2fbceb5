#pragma once
// Plays "Tilt the platforms" headless the way a person would: keep the main platform level
// while the ball appears, lean it towards the open basket, then lean the side platform the ball
// lands on so that it rolls outwards into the basket (the other way round when that platform
// is the red one). Shared by the tests and the winning player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/app.h"
#include "game/Levels/Level27/Ball27Controller.h"
#include "game/Levels/Level27/Level27Controller.h"
#include "game/Levels/Level27/Level27Layout.h"
#include "game/Levels/Level27/Platform27Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace l27 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;
using steering::Gravity;
using steering::Name;
using steering::Steer;
namespace layout = level27;

inline const char* const kVariants[] = {"Easy1", "Easy2", "Medium"};

inline Platform27Controller* PlatformOf(const engine::Ref<SceneObject>& o) {
  return o ? o->GetComponent<Platform27Controller>() : nullptr;
}

// The baskets still open (their goal not yet filled).
inline std::vector<SceneObject*> OpenBaskets(const Level27Controller& level) {
  std::vector<SceneObject*> open;
  for (const auto& c : level.Containers) {
    if (!c) continue;
    SceneObject* goal = nullptr;
    for (engine::Transform* child : c->transform().Children())
      if (child->sceneObject().Name() == "Goal") goal = &child->sceneObject();
    if (goal && goal->ActiveSelf()) open.push_back(c.Get());
  }
  return open;
}

// Whether the ball in play is falling yet (it hangs at the top while it appears).
inline bool Dropped(const SceneObject* ball) {
  auto* body = ball ? ball->GetComponent<engine::Rigidbody2D>() : nullptr;
  return body && body->BodyType() == engine::RigidbodyType2D::Dynamic;
}

// The common angle of the platforms (their `_currentAngle`) a player aims for now, or none
// to hold still: towards the first open basket, or towards `side` (-1 left, 1 right) when
// given. `lean`: how far to lean, degrees.
inline std::optional<float> WantedAngle(const Level27Controller& level, std::optional<float> towards = {},
                                        float lean = 15) {
  SceneObject* ball = level.CurrentBall();
  if (!ball || !ball->ActiveInHierarchy() || !Dropped(ball)) return 0.0f;  // level, for the drop
  std::vector<SceneObject*> open = OpenBaskets(level);
  if (open.empty() && !towards) return std::nullopt;
  const float side = towards ? *towards : open.front()->transform().Position().x < 0 ? -1.0f : 1.0f;
  const Vec3 p = ball->transform().Position();
  // Leaning left (a positive angle) lowers a platform's left end.
  const float outwards = side < 0 ? lean : -lean;
  if (p.y > layout::kMainPlatform.y - 0.4f && std::abs(p.x) < layout::kMainHalfLength + 0.3f) return outwards;
  if (p.x * side > layout::kMainHalfLength + 0.3f && p.y > layout::kLeftPlatform.y - 0.8f) {
    Platform27Controller* platform = PlatformOf(side < 0 ? level.PlatformLeft : level.PlatformRight);
    return platform && platform->IsInversed ? -outwards : outwards;
  }
  return std::nullopt;
}

// Degrees of platform per degree of device tilt without a gyroscope: 700 degrees a second per
// step of 3 degrees, over a 60 Hz frame.
constexpr float kPlatformPerTilt =
    Platform27Controller::kTiltDegrees * Platform27Controller::kTiltFrameSeconds / 3;

// One frame of input that moves the platforms' angle from `now` towards `want` (none: hold).
struct Input {
  float rate = 0;  // rad/s about the screen's axis
  float tilt = 0;  // degrees, positive right
  int keys = 0;    // 1 A (left), -1 D (right)
};
inline Input InputFor(Steer how, float now, std::optional<float> want, float heldTilt) {
  Input in;
  in.tilt = how == Steer::Accelerometer ? heldTilt : 0;
  if (!want) return in;
  const float miss = *want - now;
  switch (how) {
    case Steer::Keys:
      // 5 degrees a frame while held.
      if (std::abs(miss) > 3) in.keys = miss > 0 ? 1 : -1;
      break;
    case Steer::Gyroscope:
      // 150 degrees a second per rad/s; gently near the aim.
      if (std::abs(miss) > 1.5f) in.rate = std::copysign(std::clamp(std::abs(miss) * 0.05f, 0.11f, 1.2f), miss);
      break;
    case Steer::Accelerometer:
      // The tilt is the angle: lean the device left for a positive one.
      in.tilt = -*want / kPlatformPerTilt;
      break;
  }
  return in;
}

class Game {
 public:
  explicit Game(const std::string& variant = "Easy1", uint64_t seed = 1, bool gyroscope = true,
                std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720)
      : h(Options(variant, seed, gyroscope, run, width, height)) {
    Bind();
  }

  static HarnessOptions Options(const std::string& variant, uint64_t seed, bool gyroscope,
                                std::optional<WorldRunContext> run, int w, int hgt) {
    HarnessOptions o = HarnessOptions::For("Level27").WithVariant(variant).WithSeed(seed).WithSize(w, hgt);
    o.worldRun = run;
    o.WithGyroscopeFromTheMenu(gyroscope);
    return o;
  }

  void Restart(const std::string& variant, uint64_t seed) {
    h.Restart(variant, seed);
    Bind();
  }

  void Bind() {
    level = h.ControllerAs<Level27Controller>();
    main = PlatformOf(level->MainPlatform);
    left = PlatformOf(level->PlatformLeft);
    right = PlatformOf(level->PlatformRight);
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) h.Step();
  }

  SceneObject* Ball() const { return level->CurrentBall(); }
  Vec3 BallAt() const { return Ball()->transform().Position(); }

  void Apply(const Input& in) {
    h.Key(engine::Keys::A, in.keys > 0);
    h.Key(engine::Keys::D, in.keys < 0);
    h.Tilt(Gravity(in.tilt), {0, 0, in.rate});
  }
  void Still() {
    Apply({.tilt = tilt_});
  }

  // One frame of steering the platforms towards `want` degrees (none: hold still).
  void SteerTowards(Steer how, std::optional<float> want) {
    Input in = InputFor(how, main->_currentAngle, want, tilt_);
    if (how == Steer::Accelerometer) tilt_ = in.tilt;
    Apply(in);
    Frame();
  }
  // Turns the platforms to `want` and holds them there; false when not there in `seconds`.
  bool TurnTo(Steer how, float want, float seconds = 2, float tolerance = 3) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (std::abs(main->_currentAngle - want) <= tolerance &&
          std::abs(engine::DeltaAngle(main->transform().EulerAngles().z, want)) <= tolerance) {
        Still();
        return true;
      }
      SteerTowards(how, want);
    }
    Still();
    return false;
  }
  // Plays to win until the end or `seconds`; true when it ended.
  bool PlayToWin(Steer how, float seconds = 20) {
    for (int i = 0; i < seconds * 60 && !h.Outcome(); ++i) SteerTowards(how, WantedAngle(*level));
    return h.Outcome().has_value();
  }
  // Rolls every ball towards `side` (-1 left, 1 right), basket or not; true when it ended.
  bool PlayTowards(Steer how, float side, float seconds = 20) {
    for (int i = 0; i < seconds * 60 && !h.Outcome(); ++i) SteerTowards(how, WantedAngle(*level, side));
    return h.Outcome().has_value();
  }
  // -1 when the only open basket is on the left, 1 on the right.
  float OpenSide() const {
    std::vector<SceneObject*> open = OpenBaskets(*level);
    return !open.empty() && open.front()->transform().Position().x < 0 ? -1.0f : 1.0f;
  }
  // Waits (holding still) until the ball in play has dropped onto the main platform.
  bool WaitForTheDrop(float seconds = 4) {
    for (int i = 0; i < seconds * 60; ++i) {
      SceneObject* b = Ball();
      if (b && Dropped(b) && b->transform().Parent() == &main->transform()) return true;
      Still();
      Frame();
    }
    return false;
  }

  MiniGameHarness h;
  testsupport::Held<Level27Controller> level;
  testsupport::Held<Platform27Controller> main, left, right;
  float tilt_ = 0;
};

}  // namespace l27
