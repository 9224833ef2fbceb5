#pragma once
// Plays "Eliminate the enemies" headless the way a person would: turn the device (or hold A or
// D) until the barrel leads the nearest alien, touch the screen, and go on to the next one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "game/Levels/Level23/Alien23.h"
#include "game/Levels/Level23/Level23Controller.h"
#include "game/Levels/Level23/Pivot23Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace l23 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;
using steering::Gravity;
using steering::Name;
using steering::Steer;

// Without a gyroscope the barrel's angle is 25 degrees per 3 degrees of tilt.
constexpr float kTiltPerDegree = 3.0f / 25.0f;
// How fast a shot leaves the barrel (units a second): one step of the push on its mass.
inline float ShotSpeed() { return Pivot23Controller::kShotForce / 60.0f / 0.3f; }

// Wrapped to (-180, 180].
inline float Wrap(float degrees) {
  float a = std::fmod(degrees + 180.0f, 360.0f);
  if (a < 0) a += 360;
  return a - 180;
}

// The cannon's angle that points the barrel at `p` (the barrel is its up axis).
inline float AngleTowards(Vec3 from, Vec3 p) { return std::atan2(-(p.x - from.x), p.y - from.y) * engine::kRad2Deg; }

// The aliens still in play, nearest the planet first.
inline std::vector<Alien23*> Targets(const Pivot23Controller& cannon) {
  std::vector<Alien23*> out;
  for (Alien23* a : engine::FindObjectsOfType<Alien23>())
    if (a->HasAppeared() && !a->IsHit() && !a->HasLanded()) out.push_back(a);
  const Vec3 c = cannon.transform().Position();
  std::sort(out.begin(), out.end(), [c](Alien23* a, Alien23* b) {
    return (a->transform().Position() - c).Length() < (b->transform().Position() - c).Length();
  });
  return out;
}

// Leads a moving alien: where to aim so a shot fired now meets it, from its last two positions.
class Leader {
 public:
  std::optional<float> Aim(const Pivot23Controller& cannon, Alien23* alien, float dt) {
    const Vec3 c = cannon.transform().Position();
    const Vec3 at = alien->transform().Position();
    Vec3 v{};
    if (auto it = last_.find(alien); it != last_.end() && dt > 0) v = (at - it->second) * (1 / dt);
    last_[alien] = at;
    Vec3 p = at;
    for (int i = 0; i < 3; ++i) p = at + v * ((p - c).Length() / ShotSpeed());
    return AngleTowards(c, p);
  }

 private:
  std::map<const void*, Vec3> last_;
};

class Game {
 public:
  Game(const std::string& variant, uint64_t seed = 1, bool gyroscope = true,
       std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720,
       bool soundManager = false)
      : h(Options(variant, seed, run, width, height, soundManager)) {
    h.Tilt(Gravity(0));
    h.App().Sensors().Mutable().hasGyroscope = gyroscope;
    h.Restart(variant, seed);
    Bind();
  }

  static HarnessOptions Options(const std::string& variant, uint64_t seed, std::optional<WorldRunContext> run,
                                int width, int height, bool soundManager = false) {
    HarnessOptions o = HarnessOptions::For("Level23").WithVariant(variant).WithSeed(seed).WithSize(width, height);
    o.worldRun = run;
    if (soundManager) o.WithSoundManager();
    return o;
  }

  void Bind() {
    level = h.ControllerAs<Level23Controller>();
    cannon = engine::FindObjectOfType<Pivot23Controller>();
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) h.StepSeconds(1.0f / 60);
  }
  std::vector<Alien23*> Aliens() const { return engine::FindObjectsOfType<Alien23>(); }
  // The shots in flight.
  static int Shots() {
    int n = 0;
    for (engine::Rigidbody2D* b : engine::FindObjectsOfType<engine::Rigidbody2D>())
      n += b->sceneObject().Name().rfind("shot23", 0) == 0 && !b->sceneObject().DestroyRequested();
    return n;
  }
  // The first alien to appear, once it has.
  Alien23* FirstIn(float maxSeconds = 3) {
    for (int i = 0; i < maxSeconds * 60; ++i) {
      for (Alien23* a : Aliens())
        if (a->HasAppeared()) return a;
      Frame();
    }
    return nullptr;
  }
  // A shot put straight onto `where`, as if it had just flown there.
  static SceneObject* ShotAt(Vec3 where) { return engine::Instantiate("Level23/shot23", where); }
  float Angle() const { return cannon->currentAngle; }
  // A touch away from the menu button: the cannon fires on any began touch.
  void Touch() {
    h.TapWorld({0, -3, 0});
    Frame();
  }

  void Still(Steer how) {
    h.Key(engine::Keys::A, false);
    h.Key(engine::Keys::D, false);
    if (how == Steer::Gyroscope) h.Tilt(Gravity(0));
  }
  // One frame of turning towards `target`, gentler when close; how a person turns.
  void TurnTowards(Steer how, float target) {
    const float miss = Wrap(target - Angle());
    const int direction = miss > 0 ? 1 : -1;
    switch (how) {
      case Steer::Keys:
        // A key turns the barrel about 1.8 degrees a frame: let go when nearer than that.
        h.Key(engine::Keys::A, direction > 0 && std::abs(miss) > 1.5f);
        h.Key(engine::Keys::D, direction < 0 && std::abs(miss) > 1.5f);
        break;
      case Steer::Gyroscope: {
        // Counter-clockwise turns (positive rate) turn the barrel to the left.
        const float rate = std::clamp(miss / 12.0f, -4.0f, 4.0f);
        h.Tilt(Gravity(0), {0, 0, std::abs(rate) < 0.1f ? 0.0f : rate});
        break;
      }
      case Steer::Accelerometer:
        // The tilt sets the barrel's angle: tilt to the left to turn it left.
        h.Tilt(Gravity(-Wrap(target) * kTiltPerDegree));
        break;
    }
    Frame();
  }
  // Aims ahead of the nearest alien and fires whenever loaded and on target; true when the
  // mini-game ended in `maxSeconds`.
  bool ShootThemAll(Steer how, float maxSeconds = 30, float tolerance = 2) {
    Leader leader;
    for (int i = 0; i < maxSeconds * 60 && !h.Outcome(); ++i) {
      std::vector<Alien23*> targets = Targets(*cannon);
      if (targets.empty()) {
        Still(how);
        Frame();
        continue;
      }
      const float aim = *leader.Aim(*cannon, targets.front(), 1.0f / 60);
      if (std::abs(Wrap(aim - Angle())) <= tolerance && cannon->_canShoot) {
        Still(how);
        Touch();
        continue;
      }
      TurnTowards(how, aim);
    }
    Still(how);
    return h.Outcome().has_value();
  }

  MiniGameHarness h;
  testsupport::Held<Level23Controller> level;
  testsupport::Held<Pivot23Controller> cannon;
};

}  // namespace l23
