#pragma once
// Plays "Snake, get the stars" headless: the snake and the stars as a player sees them, and a
// steering player that looks a second ahead, keeps clear of the hedges and of the snake's own
// body and heads for the nearest star. It turns the snake by the keys, the gyroscope or the
// tilt of a phone without one.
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
#include "game/Levels/Level08/Level08Controller.h"
#include "game/Levels/Level08/Snake08.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace l08 {

using namespace game;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

using steering::Gravity;
using steering::Name;
using steering::Steer;

inline float Wrap(float degrees) {
  float a = std::fmod(degrees + 180.0f, 360.0f);
  if (a < 0) a += 360;
  return a - 180;
}

// Heading degrees a phone without a gyroscope turns the snake per degree it is tilted further:
// 2650 a step per second over a 60 Hz frame, 6 degrees a step.
constexpr float kHeadingPerTiltDegree = 2650.0f / 60 / 6;
// Turning rates (degrees per second) the keys give, and that the steering player asks of a phone.
constexpr float kKeyTurn = Snake08::kKeyTurnRate;
constexpr float kPhoneTurn = 21 * 39;
// The gyroscope's rate (radians per second) that turns the snake one degree per second.
constexpr float kRatePerDegree = 0.1f / 39;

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
inline std::optional<Walls> WallsOf(const Level08Controller* level) {
  if (!level || !level->GetBorderLeft() || !level->GetBorderRight() || !level->GetBorderTop() ||
      !level->GetBorderBottom())
    return std::nullopt;
  constexpr float kInward = 0.3f;
  return Walls{level->GetBorderLeft()->transform().Position().x + kInward,
               level->GetBorderRight()->transform().Position().x - kInward,
               level->GetBorderBottom()->transform().Position().y + kInward,
               level->GetBorderTop()->transform().Position().y - kInward};
}

// One frame's choice of a steering player: a turning rate in degrees per second, positive to
// the left (counter-clockwise).
class Planner {
 public:
  static constexpr float kHorizon = 2.0f, kStep = 1.0f / 30;
  // Head collider and segment collider, with a margin, as the scene builds them.
  static constexpr float kNose = 0.1f, kClear = 0.16f + 0.1f + 0.12f, kWallClear = 0.16f + 0.15f;

  // Best turning rate towards the nearest star that keeps clear for the horizon. `lag`: seconds
  // before a turn takes (a tilted phone's filter); `gentle`: whether half turns can be given
  // (keys turn fully or not at all).
  static float Choose(const Snake08& snake, const Level08Controller& level, float maxTurn = kKeyTurn,
                      float lag = 0, bool gentle = true) {
    std::optional<Walls> walls = WallsOf(&level);
    if (!walls) return 0;
    const Vec3 p = snake.transform().Position();
    const std::vector<SceneObject*> stars = Stars();
    const SceneObject* target = nullptr;
    float best = 1e9f;
    for (SceneObject* s : stars) {
      const float d = Vec2::Distance(s->transform().Position().xy(), p.xy());
      if (d < best) best = d, target = s;
    }
    // Segments that stop the head and that it can reach within the horizon.
    std::vector<Vec2> bad;
    const int badLayer = engine::Layers::NameToLayer("Bad");
    const float reach = Snake08::kSpeed * kHorizon + kClear + kNose;
    for (size_t i = Snake08::kHarmlessSegments; i < snake.tail.size(); ++i) {
      SceneObject* s = snake.tail[i].Get();
      if (!s || s->Layer() != badLayer) continue;
      const Vec2 b = s->transform().Position().xy();
      if (Vec2::Distance(b, p.xy()) < reach) bad.push_back(b);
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
      const float score = Score(o.turn, o.seconds, lag, p.xy(), snake.currentAngle, *walls, bad, target);
      if (score > bestScore) bestScore = score, bestTurn = o.seconds > 0 ? o.turn : 0;
    }
    return bestTurn;
  }

 private:
  static float Score(float turn, float seconds, float lag, Vec2 at, float heading, const Walls& w,
                     const std::vector<Vec2>& bad, const SceneObject* target) {
    const Vec2 goal = target ? target->transform().Position().xy() : Vec2{0, 0};
    float closest = Vec2::Distance(at, goal), room = 1;
    for (float t = kStep; t <= kHorizon + 1e-4f; t += kStep) {
      const float from = t - kStep - lag;
      if (from + kStep > 0 && from < seconds) heading += turn * (std::min(from + kStep, seconds) - std::max(from, 0.0f));
      const float r = heading * engine::kDeg2Rad;
      const Vec2 dir{std::cos(r), std::sin(r)};
      at = {at.x + dir.x * Snake08::kSpeed * kStep, at.y + dir.y * Snake08::kSpeed * kStep};
      const Vec2 nose{at.x + dir.x * kNose, at.y + dir.y * kNose};
      const float d = Vec2::Distance(at, goal);
      if (target && d < 0.45f) return 1000 - t + room;  // eaten on the way
      closest = std::min(closest, d);
      const float wall = std::min({nose.x - w.left, w.right - nose.x, nose.y - w.bottom, w.top - nose.y}) - kWallClear;
      float body = 1e9f;
      for (const Vec2& b : bad) body = std::min(body, Vec2::Distance(b, nose) - kClear);
      if (wall < 0 || body < 0) return -1000 + t * 10 - closest * 0.01f;
      // Room to spare along the first second counts a little.
      if (t < 1) room = std::min({room, wall, body});
    }
    return -closest + 0.5f * room;
  }
};

// Gives a turning rate to the app as the chosen way of steering. Keeps the phone's tilt when
// steering by the accelerometer, since the tilt sets the heading there.
class Hands {
 public:
  void Apply(engine::HeadlessApp& app, const Snake08& snake, float turn) {
    auto& s = app.Sensors().Mutable();
    s.hasAccelerometer = true;
    if (!snake.HasGyroscope) {
      // The heading follows the tilt, so the tilt is moved on by the turn wanted this frame.
      _tilt = std::clamp(_tilt - turn / 60 / kHeadingPerTiltDegree, -80.0f, 80.0f);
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
    // The device is known before the snake is made, as on a phone.
    auto& reading = h.App().Sensors().Mutable();
    reading.hasGyroscope = gyroscope;
    reading.hasAccelerometer = true;
    reading.acceleration = reading.gravity = Gravity(0);
    h.Restart(variant, seed);
    Bind();
  }

  static HarnessOptions Options(const std::string& variant, uint64_t seed, std::optional<WorldRunContext> run,
                                int width, int height, bool soundManager) {
    HarnessOptions o = HarnessOptions::For("Level08").WithVariant(variant).WithSeed(seed).WithSize(width, height);
    o.worldRun = run;
    if (soundManager) o.WithSoundManager();
    return o;
  }

  void Bind() {
    level = h.ControllerAs<Level08Controller>();
    if (!engine::FindObjectOfType<Snake08>()) h.Step();  // the head comes with the screen fit
    snake = engine::FindObjectOfType<Snake08>();
  }

  Vec3 HeadAt() const { return snake->transform().Position(); }
  // Where the head's collider is: at its nose.
  Vec3 NoseAt() const {
    const Vec3 ahead = snake->transform().Right();
    const Vec3 p = HeadAt();
    return {p.x + ahead.x * 0.1f, p.y + ahead.y * 0.1f, 0};
  }
  // The first star still to eat put right in front of the head.
  SceneObject* StarAhead(float distance = 0.4f) {
    std::vector<SceneObject*> stars = Stars();
    if (stars.empty()) return nullptr;
    const Vec3 ahead = snake->transform().Right(), p = HeadAt();
    stars[0]->transform().SetPosition({p.x + ahead.x * distance, p.y + ahead.y * distance, 0});
    return stars[0];
  }

  // One frame steered by `how` at `turn` degrees per second (positive to the left).
  void Frame(Steer how, float turn) {
    if (how == Steer::Keys) hands.Keys(h.App(), turn);
    else hands.Apply(h.App(), *snake, turn);
    h.Step();
  }
  // Steers for the stars until the mini-game ends or `maxSeconds` pass; true when it ended.
  bool PlayToWin(Steer how, float maxSeconds = 60) {
    for (int i = 0; i < maxSeconds * 60 && !h.Outcome(); ++i) {
      if (!snake.Alive()) break;
      const float lag = how == Steer::Accelerometer ? 0.12f : 0;
      Frame(how, snake->IsDead() ? 0 : Planner::Choose(*snake, *level, how == Steer::Keys ? kKeyTurn : kPhoneTurn, lag, how != Steer::Keys));
    }
    return h.Outcome().has_value();
  }

  MiniGameHarness h;
  Hands hands;
  testsupport::Held<Level08Controller> level;
  testsupport::Held<Snake08> snake;
};

}  // namespace l08
