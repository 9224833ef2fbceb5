#pragma once
// Plays "Get the stars" headless: the cat, its dogs and the stars as a player sees them, and a
// steering player that looks two seconds ahead, with the line of dogs trotting after the cat,
// keeps clear of the hedges and of the dogs and heads for the nearest star. It turns the cat by
// the keys, the gyroscope or the tilt of a phone without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/app.h"
#include "game/Levels/Level43/Cat43Controller.h"
#include "game/Levels/Level43/Level43Controller.h"
#include "game/Levels/Level43/Zombie43Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace l43 {

using namespace game;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

using steering::Gravity;
using steering::Name;
using steering::Steer;

// Heading degrees a phone without a gyroscope turns the cat per degree it is tilted further:
// 2650 a step over a 60th of a second, 6 degrees a step.
constexpr float kHeadingPerTiltDegree = 2650.0f / 60 / 6;
// Turning rates (degrees per second) the keys give, and that the steering player asks of a phone.
constexpr float kKeyTurn = Cat43Controller::kKeyTurnRate;
constexpr float kPhoneTurn = 300;
// The gyroscope's rate (radians per second) that turns the cat one degree per second.
constexpr float kRatePerDegree = 0.1f / 32;

// The active stars.
inline std::vector<SceneObject*> Stars() {
  std::vector<SceneObject*> out;
  const int goal = engine::Layers::NameToLayer("Goal");
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({0, 0}, 50, 1 << goal)) out.push_back(&c->sceneObject());
  return out;
}

// The inner faces of the walls.
struct Walls {
  float left, right, bottom, top;
};
inline std::optional<Walls> WallsOf(const Level43Controller* level) {
  if (!level || !level->GetBorderLeft() || !level->GetBorderRight() || !level->GetBorderTop() ||
      !level->GetBorderBottom())
    return std::nullopt;
  constexpr float kInward = 0.3f;
  return Walls{level->GetBorderLeft()->transform().Position().x + kInward,
               level->GetBorderRight()->transform().Position().x - kInward,
               level->GetBorderBottom()->transform().Position().y + kInward,
               level->GetBorderTop()->transform().Position().y - kInward};
}

// Where the cat runs with the z turn `degrees`.
inline Vec2 Ahead(float degrees) {
  const float r = degrees * engine::kDeg2Rad;
  return {-std::sin(r), std::cos(r)};
}

// One frame's choice of a steering player: a turning rate in degrees per second, positive to
// the left (counter-clockwise).
class Planner {
 public:
  static constexpr float kHorizon = 2.0f, kStep = 1.0f / 30;
  // The cat's collider sits a little ahead of its centre; clearances include a margin.
  static constexpr float kNose = 0.08f, kDogClear = 0.26f + 0.22f + 0.12f, kWallClear = 0.26f + 0.15f;

  // Best turning rate towards the nearest star that keeps clear for the horizon. `lag`: seconds
  // before a turn takes (a tilted phone's filter); `gentle`: whether half turns can be given
  // (keys turn fully or not at all).
  static float Choose(const Cat43Controller& cat, const Level43Controller& level, float maxTurn = kKeyTurn,
                      float lag = 0, bool gentle = true) {
    std::optional<Walls> walls = WallsOf(&level);
    if (!walls) return 0;
    State now;
    now.at = cat.transform().Position().xy();
    now.heading = cat.currentAngle;
    for (const auto& dog : cat.Minions)
      if (dog) now.dogs.push_back({dog->transform().Position().xy(), dog->_currentDistance});
    const SceneObject* target = nullptr;
    float best = 1e9f;
    for (SceneObject* s : Stars()) {
      const float d = Vec2::Distance(s->transform().Position().xy(), now.at);
      if (d < best) best = d, target = s;
    }
    struct Option {
      float turn, seconds;
    };
    std::vector<Option> options{{0, 0}};
    for (float sign : {1.f, -1.f})
      for (float rate : {1.f, 0.5f})
        for (float seconds : {0.05f, 0.12f, 0.25f, 0.4f, 0.6f, 0.9f, 2.0f})
          if (rate == 1 || gentle) options.push_back({sign * rate * maxTurn, seconds});
    float bestScore = -1e9f, bestTurn = 0;
    for (const Option& o : options) {
      const float score = Score(o.turn, o.seconds, lag, now, *walls, target);
      if (score > bestScore) bestScore = score, bestTurn = o.seconds > 0 ? o.turn : 0;
    }
    return bestTurn;
  }

 private:
  struct Dog {
    Vec2 at;
    float stop;
  };
  struct State {
    Vec2 at;
    float heading = 0;
    std::vector<Dog> dogs;
  };

  static float Score(float turn, float seconds, float lag, State s, const Walls& w, const SceneObject* target) {
    const Vec2 goal = target ? target->transform().Position().xy() : Vec2{0, 0};
    float closest = Vec2::Distance(s.at, goal), room = 1;
    const float step = Cat43Controller::kSpeed * kStep;
    for (float t = kStep; t <= kHorizon + 1e-4f; t += kStep) {
      // The dogs first, each after the one ahead as it now stands, as the cat moves them.
      Vec2 leader = s.at;
      for (Dog& d : s.dogs) {
        const float gap = Vec2::Distance(d.at, leader);
        if (gap >= d.stop && gap > 1e-4f) d.at = {d.at.x + (leader.x - d.at.x) / gap * step, d.at.y + (leader.y - d.at.y) / gap * step};
        leader = d.at;
      }
      const Vec2 dir = Ahead(s.heading);
      s.at = {s.at.x + dir.x * step, s.at.y + dir.y * step};
      const float from = t - kStep - lag;
      if (from + kStep > 0 && from < seconds) s.heading += turn * (std::min(from + kStep, seconds) - std::max(from, 0.0f));
      const Vec2 nose{s.at.x + dir.x * kNose, s.at.y + dir.y * kNose};
      const float d = Vec2::Distance(nose, goal);
      if (target && d < 0.5f) return 1000 - t + room;  // eaten on the way
      closest = std::min(closest, d);
      const float wall = std::min({nose.x - w.left, w.right - nose.x, nose.y - w.bottom, w.top - nose.y}) - kWallClear;
      float dogs = 1e9f;
      for (const Dog& g : s.dogs) dogs = std::min(dogs, Vec2::Distance(g.at, nose) - kDogClear);
      if (wall < 0 || dogs < 0) return -1000 + t * 10 - closest * 0.01f;
      if (t < 1) room = std::min({room, wall, dogs});
    }
    return -closest + 0.5f * room;
  }
};

// Gives a turning rate to the app as the chosen way of steering. Keeps the phone's tilt when
// steering by the accelerometer, since the tilt sets the heading there.
class Hands {
 public:
  void Apply(engine::HeadlessApp& app, const Cat43Controller& cat, float turn) {
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    if (!cat.HasGyroscope) {
      _tilt = std::clamp(_tilt - turn / 60 / kHeadingPerTiltDegree, -110.0f, 110.0f);
      s.acceleration = s.gravity = Gravity(_tilt);
      return;
    }
    s.acceleration = s.gravity = Gravity(0);
    s.rotationRate = {0, 0, turn * kRatePerDegree};
  }
  void Keys(engine::HeadlessApp& app, float turn) {
    app.Key(engine::Keys::A, turn > 0);
    app.Key(engine::Keys::D, turn < 0);
  }

 private:
  float _tilt = 0;
};

class Game {
 public:
  explicit Game(const std::string& variant, uint64_t seed = 1, bool gyroscope = true,
                std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720,
                bool soundManager = false)
      : h(Options(variant, seed, run, width, height, soundManager)) {
    // The device is known before the cat is made, as on a phone.
    auto& reading = h.App().Sensors().Mutable();
    reading.hasGyroscope = gyroscope;
    reading.hasAccelerometer = true;
    reading.acceleration = reading.gravity = Gravity(0);
    h.Restart(variant, seed);
    Bind();
  }

  static HarnessOptions Options(const std::string& variant, uint64_t seed, std::optional<WorldRunContext> run,
                                int width, int height, bool soundManager) {
    HarnessOptions o = HarnessOptions::For("Level43").WithVariant(variant).WithSeed(seed).WithSize(width, height);
    o.worldRun = run;
    if (soundManager) o.WithSoundManager();
    return o;
  }

  void Bind() {
    level = h.ControllerAs<Level43Controller>();
    if (!engine::FindObjectOfType<Cat43Controller>()) h.Step();  // the cat comes with the screen fit
    cat = engine::FindObjectOfType<Cat43Controller>();
  }

  Vec3 CatAt() const { return cat->transform().Position(); }
  // Where the cat's collider is: a little ahead of its centre.
  Vec2 NoseAt() const {
    const Vec2 p = CatAt().xy(), a = Ahead(cat->currentAngle);
    return {p.x + a.x * Planner::kNose, p.y + a.y * Planner::kNose};
  }
  // Puts an object `distance` units straight ahead of the cat.
  void PutAhead(SceneObject& o, float distance) {
    const Vec2 p = CatAt().xy(), a = Ahead(cat->currentAngle);
    o.transform().SetPosition({p.x + a.x * distance, p.y + a.y * distance, o.transform().Position().z});
  }
  void HideStars() {
    for (SceneObject* s : Stars()) s->SetActive(false);
  }

  // One frame steered by `how` at `turn` degrees per second (positive to the left).
  void Frame(Steer how, float turn) {
    if (how == Steer::Keys) hands.Keys(h.App(), turn);
    else hands.Apply(h.App(), *cat, turn);
    h.Step();
  }
  // Steers for the stars until the mini-game ends or `maxSeconds` pass; true when it ended.
  bool PlayToWin(Steer how, float maxSeconds = 60) {
    for (int i = 0; i < maxSeconds * 60 && !h.Outcome(); ++i) {
      if (!cat.Alive()) break;
      const float lag = how == Steer::Accelerometer ? 0.12f : 0;
      Frame(how, cat->IsDead() ? 0
                               : Planner::Choose(*cat, *level, how == Steer::Keys ? kKeyTurn : kPhoneTurn, lag,
                                                 how != Steer::Keys));
    }
    return h.Outcome().has_value();
  }

  MiniGameHarness h;
  Hands hands;
  testsupport::Held<Level43Controller> level;
  testsupport::Held<Cat43Controller> cat;
};

}  // namespace l43
