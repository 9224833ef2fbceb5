#pragma once
// Plays "Barrel cannon" headless the way a person would: watch the swinging barrel and tap when
// it points at the next barrel, and, once the bird patrols, when the bird is out of the way.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/Levels/Level41/Barrel41Controller.h"
#include "game/Levels/Level41/Cannon41Controller.h"
#include "game/Levels/Level41/Level41Controller.h"
#include "game/Levels/Level41/Obstacle41Controller.h"
#include "game/Testing/MiniGameHarness.h"
#include "tests/support/held.h"

namespace l41 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

// Signed difference of two angles in degrees, in (-180, 180].
inline float AngleGap(float a, float b) {
  float d = std::fmod(a - b, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// The barrel angle (z, degrees) whose shot flies straight from `from` to `to`.
inline float AimAt(Vec3 from, Vec3 to) {
  return std::atan2(-(to.x - from.x), to.y - from.y) * engine::kRad2Deg;
}

// Reads the scene each frame and says when a tap now would land the cannon in the next barrel.
class Aimer {
 public:
  // True when a tap this frame should be made.
  bool ShouldFire(Level41Controller& level) {
    TrackBird();
    Barrel41Controller* barrel = level.CurrentBarrel.Get();
    Barrel41Controller* next = level.NextBarrel.Get();
    Cannon41Controller* cannon = level.Cannon.Get();
    if (!barrel || !next || !cannon || !barrel->_canShot || !barrel->_isReadyDirection || level.IsFinish())
      return false;
    const float angle = barrel->transform().EulerAngles().z;
    // The tap is read before the barrel turns again: the cannon leaves at this angle. The
    // barrel turns about 3 degrees a frame, so one frame always falls within 1.7 of the aim.
    const float soon = angle;
    Vec3 from = barrel->transform().Position(), to = next->transform().Position();
    if (std::abs(AngleGap(soon, AimAt(from, to))) > 1.7f) return false;
    return BirdClear(level, from, to);
  }

 private:
  // Whether the bird will be away from the line when the cannon crosses its height.
  bool BirdClear(Level41Controller& level, Vec3 from, Vec3 to) {
    Obstacle41Controller* bird = engine::FindObjectOfType<Obstacle41Controller>();
    if (!bird) return true;
    Vec3 b = bird->transform().Position();
    const float speed = level.Cannon->_maxSpeed;
    if (speed <= 0 || to.y <= from.y) return true;
    const float along = (b.y - from.y) / (to.y - from.y);  // part of the way at the bird's height
    if (along <= 0 || along >= 1) return true;
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    const float t = along * length / speed + 1.0f / 60;
    const float crossX = from.x + along * (to.x - from.x);
    // Where it will be, turned back at the end of its beat if it gets there first.
    const float lo = std::min(bird->_from, bird->_to), hi = std::max(bird->_from, bird->_to);
    float x = b.x + birdVx * t;
    if (x > hi) x = 2 * hi - x;
    if (x < lo) x = 2 * lo - x;
    return std::abs(x - crossX) > 2.0f;
  }

  // The bird's speed across, from its last two frames.
  void TrackBird() {
    Obstacle41Controller* bird = engine::FindObjectOfType<Obstacle41Controller>();
    if (!bird) return;
    const float x = bird->transform().Position().x;
    if (lastBird_) birdVx = (x - *lastBird_) * 60;
    lastBird_ = x;
  }

  std::optional<float> lastBird_;
  float birdVx = 0;
};

inline HarnessOptions Options(const std::string& variant, uint64_t seed, std::optional<WorldRunContext> run,
                              int width = 1280, int height = 720) {
  HarnessOptions o = HarnessOptions::For("Level41").WithVariant(variant).WithSeed(seed).WithSize(width, height);
  o.worldRun = run;
  return o;
}

// Where a tap starts nothing but the shot: the middle of the view.
inline Vec3 TapPoint() {
  engine::Camera* cam = engine::Camera::Main();
  Vec3 p = cam ? cam->transform().Position() : Vec3{};
  return {p.x, p.y - 1, 0};
}

class Game {
 public:
  explicit Game(const std::string& variant, uint64_t seed = 1,
                std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720)
      : Game(Options(variant, seed, run, width, height)) {}
  explicit Game(const HarnessOptions& options) : h(options) {
    level = h.ControllerAs<Level41Controller>();
    Frame();  // the screen fit lays the scene out
  }

  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) h.StepSeconds(1.0f / 60);
  }
  void Tap() {
    h.TapWorld(TapPoint());
    Frame();
  }
  // Waits for a good moment and fires; false when none came in `maxSeconds`.
  bool FireWell(float maxSeconds = 6) {
    Aimer aimer;
    for (int i = 0; i < maxSeconds * 60 && !h.Outcome(); ++i) {
      if (aimer.ShouldFire(*level)) {
        Tap();
        return true;
      }
      Frame();
    }
    return false;
  }
  // Fires when the barrel points well away from the next barrel.
  bool FireAwry(float minGap = 30, float maxSeconds = 6) {
    for (int i = 0; i < maxSeconds * 60 && !h.Outcome(); ++i) {
      Barrel41Controller* b = level->CurrentBarrel.Get();
      if (b && b->_canShot && b->_isReadyDirection) {
        float aim = AimAt(b->transform().Position(), level->NextBarrel->transform().Position());
        if (std::abs(AngleGap(b->transform().EulerAngles().z, aim)) > minGap) {
          Tap();
          return true;
        }
      }
      Frame();
    }
    return false;
  }
  // Steps until the cannon sits in a barrel again (or the game ends).
  bool StepUntilLoaded(float maxSeconds = 6) {
    for (int i = 0; i < maxSeconds * 60 && !h.Outcome(); ++i) {
      if (!level->Cannon->_canBeMoved) return true;
      Frame();
    }
    return !level->Cannon->_canBeMoved;
  }
  int Barrels() const { return static_cast<int>(engine::FindObjectsOfType<Barrel41Controller>().size()); }
  int Birds() const { return static_cast<int>(engine::FindObjectsOfType<Obstacle41Controller>().size()); }

  MiniGameHarness h;
  testsupport::Held<Level41Controller> level;
};

}  // namespace l41
