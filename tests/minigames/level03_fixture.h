#pragma once
// Plays "Remain visible" headless: the live platforms, the device tilted by so many degrees,
// and a climber who reads the platforms below the cat and steers down onto them, ending on the
// star.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/app.h"
#include "engine/render/camera.h"
#include "game/Levels/Level03/Cat03Controller.h"
#include "game/Levels/Level03/Level03Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace l03 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

constexpr float kHalfPlatform = 1.46f;  // half the platform's width
constexpr float kPlatformTop = 0.26f;   // its walkable top above its middle
constexpr float kCatFeet = 0.78f;       // the cat's feet below its middle

inline const char* const kVariants[] = {"RandomPlatformsEasy", "RandomPlatformsMedium", "RandomPlatformHard"};

inline HarnessOptions Options(const std::string& variant, uint64_t seed,
                              std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280,
                              int height = 720) {
  HarnessOptions o = HarnessOptions::For("Level03").WithVariant(variant).WithSeed(seed).WithSize(width, height);
  o.worldRun = run;
  return o;
}

// The device leaning `degrees` to the side (negative: left), as the accelerometer reads it.
inline Vec3 Lean(float degrees) { return steering::Gravity(degrees); }

inline void TiltDevice(engine::HeadlessApp& app, float degrees) {
  auto& s = app.Sensors().Mutable();
  s.hasAccelerometer = true;
  s.acceleration = s.gravity = Lean(degrees);
}

// The platforms in play (active), top to bottom.
inline std::vector<SceneObject*> Platforms(Level03Controller& level) {
  std::vector<SceneObject*> out;
  for (const auto& p : level.GetObstacles())
    if (p && p->ActiveInHierarchy()) out.push_back(p.Get());
  std::sort(out.begin(), out.end(),
            [](SceneObject* a, SceneObject* b) { return a->transform().Position().y > b->transform().Position().y; });
  return out;
}

// The platform the cat rests on, edge or middle (a person sees that, whatever the feet test).
inline SceneObject* Support(Level03Controller& level) {
  const Vec3 c = level.Cat()->transform().Position();
  for (SceneObject* p : Platforms(level)) {
    const Vec3 q = p->transform().Position();
    // Its very corner counts: the cat can rest on it by a hair.
    if (std::abs(c.y - kCatFeet - (q.y + kPlatformTop)) < 0.15f && std::abs(c.x - q.x) < kHalfPlatform + 0.56f)
      return p;
  }
  return nullptr;
}

// How long the cat takes to drop `dy` units, starting down at `down` units per second.
inline float FallTime(const Cat03Controller& cat, float dy, float down) {
  const engine::Rigidbody2D* body = cat.RigidBody.Get();
  const float g = 9.81f * (body ? body->GravityScale() : 1);
  return (-down + std::sqrt(down * down + 2 * g * std::max(dy, 0.0f))) / g;
}

// Where a person would steer the cat now: onto the star's platform once it can get there,
// else onto a platform below that it can still reach from where it is (or from the edge of
// the one it stands on): the next one, or a lower one while it is high on the screen. Off
// that edge when that is the way down; staying put when nothing is in reach yet.
inline float AimX(Level03Controller& level) {
  Cat03Controller* cat = level.Cat();
  const Vec3 c = cat->transform().Position();
  const float feet = c.y - kCatFeet;
  SceneObject* star = level.StarObject();
  SceneObject* starPlatform = star && star->transform().Parent() ? &star->transform().Parent()->sceneObject() : nullptr;
  SceneObject* standing = Support(level);
  if (standing && standing == starPlatform) return star->transform().Position().x;
  engine::Camera* cam = engine::Camera::Main();
  const float bottom = cam ? cam->transform().Position().y - cam->OrthographicSize() : -1e9f;
  const float down = cat->RigidBody ? std::max(0.0f, -cat->RigidBody->Velocity().y) : 0;
  // How far short of the platform the cat would land (0 or less: it gets there).
  auto shortfall = [&](SceneObject* p) {
    const Vec3 q = p->transform().Position();
    float from = c.x;
    if (standing) {
      const float sx = standing->transform().Position().x;
      from = sx + (q.x >= sx ? 1 : -1) * (kHalfPlatform + 0.5f);
    }
    const float across = std::max(0.0f, std::abs(q.x - from) - kHalfPlatform + 0.3f);
    return across - 9 * FallTime(*cat, feet - q.y - kPlatformTop, standing ? 0 : down);
  };
  // High on the screen the cat skips platforms to make height; low on it, it takes the next.
  const bool hurry = cam && c.y > cam->transform().Position().y - 1;
  SceneObject* target = nullptr;
  SceneObject* nearest = nullptr;
  float best = 1e9f;
  for (SceneObject* p : Platforms(level)) {
    const float y = p->transform().Position().y;
    if (y + kPlatformTop > feet - 0.2f || y < bottom - 1) continue;
    const float miss = shortfall(p);
    if (miss < best) best = miss, nearest = p;
    if (miss > 0) continue;
    if (p == starPlatform) {
      target = p;
      break;
    }
    if (!target || (hurry && y > bottom + 2.5f)) target = p;
  }
  // Out of reach from here: a standing cat waits for lower platforms while it has the room.
  if (!target && standing && cam && c.y < cam->transform().Position().y + 1.5f) return c.x;
  if (!target) target = nearest;
  if (!target) return c.x;
  const float tx = target->transform().Position().x;
  if (standing && standing != target) {
    const float sx = standing->transform().Position().x;
    // Drop off the near edge: far enough out to clear it, then steer under the fall.
    if (std::abs(tx - sx) < 2 * kHalfPlatform + 0.6f) {
      const float side = tx > sx ? 1.0f : (tx < sx ? -1.0f : (sx > 0 ? -1.0f : 1.0f));
      return sx + side * (kHalfPlatform + 1.0f);
    }
  }
  return tx;
}

// Leans the device so the cat heads for `x`: more tilt for further, none when it is there.
inline void SteerTo(engine::HeadlessApp& app, const Cat03Controller& cat, float x) {
  const float dx = x - cat.transform().Position().x;
  if (std::abs(dx) < 0.12f) return TiltDevice(app, 0);
  const float steps = std::clamp(std::abs(dx) * 2.5f, 2.0f, 7.0f);
  TiltDevice(app, (dx > 0 ? 1.0f : -1.0f) * (steps * 3 + 1.6f));
}

// One frame of a player out to win.
inline void Climber(engine::HeadlessApp& app) {
  auto* level = engine::FindObjectOfType<Level03Controller>();
  if (!level || !level->Cat() || level->IsFinish()) return TiltDevice(app, 0);
  SteerTo(app, *level->Cat(), AimX(*level));
}

class Game {
 public:
  explicit Game(const std::string& variant, uint64_t seed = 1, std::optional<WorldRunContext> run = WorldRunContext{},
                int width = 1280, int height = 720)
      : h(Options(variant, seed, run, width, height)) {
    level = h.ControllerAs<Level03Controller>();
  }
  explicit Game(HarnessOptions options) : h(std::move(options)) { level = h.ControllerAs<Level03Controller>(); }
  // Plays with `player` each frame until the end or `maxSeconds`.
  template <class Player>
  void Play(Player&& player, float maxSeconds = 60) {
    for (int f = 0; f < static_cast<int>(maxSeconds * 60) && !h.Outcome(); ++f) {
      player(h.App());
      h.Step();
    }
  }

  MiniGameHarness h;
  testsupport::Held<Level03Controller> level;
};

}  // namespace l03
