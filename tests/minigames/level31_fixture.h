#pragma once
// Plays "Hit the dogs" headless: the hammer and the two dogs, and a player who swings the
// hammer with the steering keys, the gyroscope or (on a device without one) the accelerometer.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/Levels/Level31/Level31Controller.h"
#include "game/Levels/Level31/Player31Controller.h"
#include "game/Levels/Level31/Zombie31Controller.h"
#include "game/Models/SoundManager.h"
#include "game/Testing/MiniGameHarness.h"
#include "steering.h"
#include "tests/support/held.h"

namespace l31 {

using namespace game;
using engine::SceneObject;
using engine::Vec3;

// How the player swings the hammer.
enum class Hand {
  Keys,           // A and D held, as on a keyboard (with the gyroscope's branch)
  Gyroscope,      // the device turned, read as a turning rate
  Accelerometer,  // a device without a gyroscope, tilted and held
};

inline const char* Name(Hand hand) {
  switch (hand) {
    case Hand::Keys: return "keys";
    case Hand::Gyroscope: return "gyroscope";
    default: return "accelerometer";
  }
}

inline HarnessOptions Options(const std::string& variant, uint64_t seed, Hand hand,
                              std::optional<WorldRunContext> run, int width, int height) {
  HarnessOptions o = HarnessOptions::For("Level31").WithVariant(variant).WithSeed(seed).WithSize(width, height);
  o.worldRun = run;
  // The sound manager carries the device's gyroscope flag, which the hammer reads once.
  o.WithGyroscopeFromTheMenu(hand != Hand::Accelerometer);
  return o;
}

class Game {
 public:
  explicit Game(const std::string& variant = "Easy", uint64_t seed = 1, Hand hand = Hand::Keys,
                std::optional<WorldRunContext> run = WorldRunContext{}, int width = 1280, int height = 720)
      : h(Options(variant, seed, hand, run, width, height)), hand_(hand) {
    level = h.ControllerAs<Level31Controller>();
    arm = engine::FindObjectOfType<Player31Controller>();
    if (SceneObject* o = engine::Find(Player31Controller::LeftDog)) left = o->GetComponent<Zombie31Controller>();
    if (SceneObject* o = engine::Find(Player31Controller::RightDog)) right = o->GetComponent<Zombie31Controller>();
    if (hand == Hand::Accelerometer) Level();
  }

  // Swings towards the left dog (+1) or the right one (-1), 0 to let go. Keys and the
  // accelerometer hold a full tilt; the gyroscope turns at `rate` radians per second.
  void Swing(int towards, float rate = 0.6f) {
    switch (hand_) {
      case Hand::Keys:
        h.Key(engine::Keys::A, towards > 0);
        h.Key(engine::Keys::D, towards < 0);
        break;
      case Hand::Gyroscope: h.Tilt({0, -1, 0}, {0, 0, towards * rate}); break;
      case Hand::Accelerometer: Lean(-towards * 24.0f); break;
    }
  }
  // The device upright and tilted `degrees` to the right (negative: left), not turning.
  void Lean(float degrees) {
    auto& r = h.App().Sensors().Mutable();
    r.hasAccelerometer = true;
    r.acceleration = r.gravity = steering::Gravity(degrees);
    r.rotationRate = {};
  }
  void Level() { Lean(0); }

  float Angle() const { return arm->_currentAngle; }
  float Drawn() const {
    float z = arm->transform().LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  Zombie31Controller* Dog(int side) const { return side > 0 ? left.Get() : right.Get(); }
  bool Hit(int side) const {
    Zombie31Controller* d = Dog(side);
    return d && (d->StartAnimation || d->_isKilled);
  }
  // Swings towards a dog until it is hit (or `seconds` pass); true when hit.
  bool SwingUntilHit(int side, float seconds = 3) {
    Swing(side);
    for (int i = 0; i < static_cast<int>(seconds * 60) && !Hit(side); ++i) h.Step();
    return Hit(side);
  }
  // Lets go and waits until the dog's hit animation is over.
  void WaitKnockedOut(int side, float seconds = 2) {
    Swing(0);
    // The dog goes with its scene once the game has ended and the wipe has played.
    for (int i = 0; i < static_cast<int>(seconds * 60) && Dog(side) && !Dog(side)->_isKilled; ++i) h.Step();
  }

  MiniGameHarness h;
  testsupport::Held<Level31Controller> level;
  testsupport::Held<Player31Controller> arm;
  testsupport::Held<Zombie31Controller> left, right;

 private:
  Hand hand_;
};

}  // namespace l31
