#pragma once
// Plays "Release at the right time" headless the way a person would: wait for the ball to rest
// in its basket and release it when, by the time it has fallen, the target will be under it.
// Shared by the tests and the winning player.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "game/Levels/Level40/Basket40Controller.h"
#include "game/Levels/Level40/Level40Controller.h"
#include "game/Levels/Level40/Level40Layout.h"
#include "game/Testing/MiniGameHarness.h"
#include "tests/support/held.h"

namespace l40 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;
namespace layout = level40;

inline const char* const kVariants[] = {"Medium", "Hard", "Special"};
constexpr float kFrame = 1.0f / 60;

inline float BorderX(const Level40Controller& level, bool right) {
  SceneObject* b = right ? level.GetBorderRight() : level.GetBorderLeft();
  return b ? b->transform().Position().x : (right ? 8.9f : -8.9f);
}

// Where a basket will be `seconds` from now, by its own sliding rule at its present speed.
inline float PredictX(const Level40Controller& level, const Basket40Controller& basket, float seconds) {
  float x = basket.transform().Position().x;
  if (!basket.ShouldMove) return x;
  bool right = basket.DirectionRight;
  const float hi = BorderX(level, true) - Basket40Controller::kBorderMargin;
  const float lo = BorderX(level, false) + Basket40Controller::kBorderMargin;
  for (float t = 0; t < seconds; t += kFrame) {
    if (x > hi) right = false;
    else if (x < lo) right = true;
    x += (right ? basket.moveSpeed : -basket.moveSpeed) * kFrame;
  }
  return x;
}

// The ball lies in its basket, which has counted it, and a target waits below.
inline bool Resting(const Level40Controller& level) {
  const Basket40Controller* current = level.CurrentBasket.Get();
  const Basket40Controller* next = level._nextBasket.Get();
  SceneObject* ball = level.Ball.Get();
  if (!current || !next || current == next || current->isRemoved || !current->GoalReached || !ball) return false;
  auto* body = ball->GetComponent<engine::Rigidbody2D>();
  const float dy = ball->transform().Position().y - current->transform().Position().y;
  return body && std::abs(body->Velocity().y) < 0.5f && dy > 0 && dy < 1;
}

// How far the ball would pass the target's rim from the point to aim at, if released now and
// if released a frame later. The aim is a little towards the side the target moves to: the
// trailing wall catches the ball as it drops in.
struct Aim {
  float now = 0, next = 0;
};
inline std::optional<Aim> AimNow(const Level40Controller& level) {
  if (!Resting(level)) return std::nullopt;
  const Basket40Controller& target = *level._nextBasket;
  SceneObject* ball = level.Ball.Get();
  const Vec3 b = ball->transform().Position();
  const float rim = target.transform().Position().y + layout::kWallHeight - layout::kWallThickness / 2 +
                    layout::kBallRadius;
  const float g = -engine::Physics2D::Gravity().y * layout::kBallGravityScale;
  const float fall = std::sqrt(2 * std::max(b.y - rim, 0.0f) / g) + kFrame;
  const float vx = ball->GetComponent<engine::Rigidbody2D>()->Velocity().x;
  const float lead = target.ShouldMove ? (target.DirectionRight ? 0.35f : -0.35f) : 0.0f;
  auto aimAt = [&](float seconds) { return PredictX(level, target, seconds) + lead; };
  return Aim{b.x + vx * kFrame - aimAt(fall + kFrame), b.x + 2 * vx * kFrame - aimAt(fall + 2 * kFrame)};
}

// The player's wish this frame: release now or not. `settled`: frames since the last goal.
inline bool WantsRelease(const Level40Controller& level, int settled, float tolerance = 0.35f) {
  std::optional<Aim> aim = AimNow(level);
  // The target reaches its new speed a second after the goal.
  if (!aim || (level._nextBasket->ShouldMove && settled < 66)) return false;
  return std::abs(aim->now) <= tolerance && std::abs(aim->next) >= std::abs(aim->now);
}

// Releases at the worst moment: the target far from where the ball will come down.
inline bool WantsMiss(const Level40Controller& level) {
  std::optional<Aim> aim = AimNow(level);
  return aim && std::abs(aim->now) > 3;
}

// Where a touch opens the basket and never meets the menu button.
inline Vec3 ScreenMiddle() {
  engine::Camera* cam = engine::Camera::Main();
  const Vec3 c = cam ? cam->transform().Position() : Vec3{};
  return {c.x, c.y, 0};
}

inline HarnessOptions Options(const std::string& variant, uint64_t seed, std::optional<WorldRunContext> run, int w,
                              int hgt, bool sound) {
  HarnessOptions o = HarnessOptions::For("Level40").WithVariant(variant).WithSeed(seed).WithSize(w, hgt);
  o.worldRun = run;
  if (sound) o.WithSoundManager();
  return o;
}

class Game {
 public:
  explicit Game(const std::string& variant = "Medium", uint64_t seed = 1,
                std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720,
                bool sound = false)
      : h(Options(variant, seed, run, width, height, sound)) {
    level = h.ControllerAs<Level40Controller>();
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      if (level->GetHitGoalCount() != goals_) goals_ = level->GetHitGoalCount(), settled_ = 0;
      ++settled_;
      h.Step();
    }
  }
  // A touch anywhere away from the menu button.
  void Touch() { h.TapWorld(ScreenMiddle()); }

  SceneObject* Ball() const { return level->Ball.Get(); }
  Vec3 BallAt() const { return Ball()->transform().Position(); }

  // Waits until the ball rests in a basket after `goals` goals; false after `seconds`.
  bool WaitForGoals(int goals, float seconds = 6) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (level->GetHitGoalCount() >= goals && Resting(*level)) return true;
      Frame();
    }
    return false;
  }
  // Plays to win until the end, `goals` goals (when given) or `seconds`; true when it ended.
  bool PlayToWin(float seconds = 60, std::optional<int> goals = {}) {
    for (int i = 0; i < seconds * 60 && !h.Outcome(); ++i) {
      if (goals && level->GetHitGoalCount() >= *goals) return false;
      if (WantsRelease(*level, settled_)) Touch();
      Frame();
    }
    return h.Outcome().has_value();
  }
  // Releases at the right time for `good` goals, then at the wrong time; true when it ended.
  bool PlayToLose(int good = 2, float seconds = 60) {
    for (int i = 0; i < seconds * 60 && !h.Outcome(); ++i) {
      if (level->GetHitGoalCount() < good ? WantsRelease(*level, settled_) : WantsMiss(*level)) Touch();
      Frame();
    }
    return h.Outcome().has_value();
  }

  MiniGameHarness h;
  testsupport::Held<Level40Controller> level;

 private:
  int goals_ = 0, settled_ = 0;
};

}  // namespace l40
