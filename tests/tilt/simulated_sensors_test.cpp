// The desktop's simulated device: a held arrow key tilts it gradually and release levels it,
// the gyroscope reports the turn only while a key is held, a stick tilts it as far as it is
// pushed, a controller's own motion comes through, and the tilt controllers steer by it.
#include <gtest/gtest.h>

#include <limits>

#include "engine/input/desktop_tilt.h"
#include "engine/input/input.h"
#include "engine/input/simulated_sensors.h"
#include "game/Controllers/AccelerometerController.h"
#include "game/Controllers/AccelerometerController2.h"
#include "game/Controllers/GyroscopeController.h"
#include "game/Controllers/GyroscopeController2.h"
#include "engine/core/time.h"
#include "tilt_bench.h"

using engine::SimulatedSensors;
using engine::Vec3;
using bench::kFrame;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void ExpectVec(Vec3 got, Vec3 want, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

void Frames(SimulatedSensors& s, int frames) {
  for (int i = 0; i < frames; ++i) s.Update(kFrame);
}

TEST(SimulatedSensors, AHeldKeyTiltsGraduallyAndReleaseLevelsIt) {
  SimulatedSensors s;  // full tilt 24 degrees in 0.5 s, back to level in 0.25 s
  Frames(s, 10);
  ExpectVec(s.Reading().acceleration, {0, -1, 0});  // upright and level
  struct Phase {
    bool left, right;
    int frames;
    float tilt, turnRate;
  } phases[] = {
      // Half way after a quarter second; the turn starts at a quarter and ramps from there.
      {false, true, 15, 12, -0.6f * (0.25f + 15 / 30.0f)},
      {false, true, 15, 24, -0.6f},
      {false, true, 60, 24, -0.6f},   // held: stays at full tilt and keeps turning
      {false, false, 1, 24 - 24 * 4.0f / 60, 0},  // let go: the turn stops at once
      {false, false, 14, 0, 0},
      {true, false, 30, -24, 0.6f},
      {true, true, 15, 0, 0},         // both keys cancel out
  };
  for (auto p : phases) {
    s.SetKeys(p.left, p.right);
    Frames(s, p.frames);
    EXPECT_NEAR(s.TiltDegrees(), p.tilt, 1e-3f) << p.frames;
    ExpectVec(s.Reading().acceleration, bench::Tilted(p.tilt));
    EXPECT_EQ(s.Reading().gravity, s.Reading().acceleration);
    EXPECT_NEAR(s.Reading().rotationRate.z, p.turnRate, 1e-4f) << p.frames;
    // The attitude is the tilt: undoing it brings gravity back to straight down.
    ExpectVec(s.Reading().attitude.Inverse().Rotate({0, -1, 0}), s.Reading().acceleration);
  }
}

TEST(SimulatedSensors, TurningBackNeverReadsAsATurnTheOtherWay) {
  SimulatedSensors s;
  s.SetKeys(false, true);
  Frames(s, 40);
  s.SetKeys(true, false);  // straight over to the left
  bool passedLevel = false;
  for (int i = 0; i < 60; ++i) {
    s.Update(kFrame);
    EXPECT_GE(s.Reading().rotationRate.z, 0) << "frame " << i;  // never a right turn
    if (s.TiltDegrees() <= 0 && !passedLevel) {
      passedLevel = true;
      EXPECT_LE(i, 15) << "levels at the return speed first";
    }
  }
  EXPECT_NEAR(s.TiltDegrees(), -24, 1e-3f);
  s.SetKeys(false, false);
  for (int i = 0; i < 30; ++i) {
    s.Update(kFrame);
    EXPECT_EQ(s.Reading().rotationRate.z, 0);
  }
}

TEST(SimulatedSensors, TheStickTiltsAsFarAsItIsPushed) {
  SimulatedSensors s;
  s.SetDrivers({.keys = true, .stick = true});
  bench::LogWatch log("stick value");
  struct Case {
    float stick, steer;
  } cases[] = {{0.1f, 0}, {0.15f, 0}, {0.575f, 0.5f}, {-0.575f, -0.5f}, {1, 1}, {-1.2f, -1}, {kNaN, 0}};
  for (auto c : cases) {
    s.SetStick(c.stick);
    s.Update(kFrame);
    EXPECT_NEAR(s.Steer(), c.steer, 1e-4f) << c.stick;
    EXPECT_NEAR(s.TiltDegrees(), c.steer * 24, 1e-3f) << c.stick;
    EXPECT_NEAR(s.Reading().rotationRate.z, -c.steer * 0.6f, 1e-4f) << c.stick;
  }
  EXPECT_EQ(log.lines.size(), 1u);
  s.SetStick(1);
  s.SetKeys(false, true);
  Frames(s, 60);
  EXPECT_EQ(s.Steer(), 1) << "keys and stick together go no further than full";
}

TEST(SimulatedSensors, AControllersOwnMotionComesThroughWithTheKeysOnTop) {
  SimulatedSensors s;
  s.SetDrivers({.keys = true, .stick = true, .controllerGyroscope = true, .controllerAccelerometer = true});
  // Held tipped towards the player and turning slowly to the left.
  s.SetControllerMotion({0.1f, 0, 0.3f}, {0, -0.8f, -0.6f});
  s.Update(kFrame);
  ExpectVec(s.Reading().acceleration, {0, -0.8f, -0.6f});
  ExpectVec(s.Reading().rotationRate, {0.1f, 0, 0.3f});
  s.SetKeys(false, true);
  Frames(s, 30);
  float r = 24 * engine::kDeg2Rad;
  ExpectVec(s.Reading().acceleration, {0.8f * std::sin(r), -0.8f * std::cos(r), -0.6f});
  EXPECT_NEAR(s.Reading().rotationRate.z, 0.3f - 0.6f, 1e-4f);

  bench::LogWatch log("controller motion");
  s.SetControllerMotion({kNaN, 0, 0}, {0, -1, 0});
  s.SetControllerMotion({0, 0, 0}, {0, kNaN, 0});
  s.Update(kFrame);
  EXPECT_NEAR(s.Reading().rotationRate.z, 0.3f - 0.6f, 1e-4f) << "the last good sample stays";
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SimulatedSensors, ReportsOnlyTheSensorsSomethingCanDrive) {
  struct Case {
    SimulatedSensors::Drivers drivers;
    bool gyroscope, accelerometer;
  } cases[] = {
      {{}, true, true},  // the keys drive both
      {{.keys = false}, false, false},
      {{.keys = false, .stick = true}, true, true},
      {{.keys = false, .controllerGyroscope = true}, true, false},
      {{.keys = false, .controllerAccelerometer = true}, false, true},
  };
  for (auto c : cases) {
    SimulatedSensors s;
    s.SetDrivers(c.drivers);
    s.Update(kFrame);
    EXPECT_EQ(s.Reading().hasGyroscope, c.gyroscope);
    EXPECT_EQ(s.Reading().hasAccelerometer, c.accelerometer);
  }
}

TEST(SimulatedSensors, BadFrameTimesMoveNothing) {
  SimulatedSensors s;
  bench::LogWatch log("frame time");
  s.SetKeys(false, true);
  Frames(s, 6);
  float tilt = s.TiltDegrees();
  s.Update(kNaN);
  s.Update(-1);
  EXPECT_EQ(s.TiltDegrees(), tilt);
  EXPECT_EQ(log.lines.size(), 1u);
  s.Update(1e6f);  // a stall: straight to full tilt, no further
  EXPECT_EQ(s.TiltDegrees(), 24);
  EXPECT_TRUE(std::isfinite(s.Reading().acceleration.x));
}

// An actor that turns a heading the way the gyroscope-steered mini-games do.
struct Heading : game::GyroscopeController2 {
  float heading = 0;
  void CustomUpdate() override {
    float dt = engine::Time::DeltaTime();
    if (IsMovementLeft()) heading += GetCurrentAngleAbsolute() * dt;
    else if (IsMovementRight()) heading -= GetCurrentAngleAbsolute() * dt;
  }
};

TEST(DesktopTilt, ArrowKeysSteerEveryTiltControllerAndLettingGoNeverSteersBack) {
  bench::TiltBench b;
  auto& input = b.App().engine().input();
  input.SetSensors(std::make_unique<engine::DesktopTiltSensors>(input));
  ASSERT_TRUE(engine::Input::Sensors().Reading().hasGyroscope);
  auto* a2 = b.Spawn<game::AccelerometerController2>();
  auto* a1 = b.Spawn<game::AccelerometerController>();
  auto* g1 = b.Spawn<game::GyroscopeController>();
  auto* g2 = b.Spawn<Heading>();
  ASSERT_TRUE(g2->HasGyroscope) << "the desktop counts as having a gyroscope";

  b.App().Key(engine::Keys::Right, true);
  b.Step(60);
  EXPECT_EQ(a2->Direction, 2);
  EXPECT_EQ(a2->NbIteration, 7);
  EXPECT_EQ(a1->Direction, 2);
  EXPECT_EQ(a1->NbIteration, 6);
  EXPECT_EQ(g1->Direction, 2);
  EXPECT_EQ(g1->NbIteration, 6);
  EXPECT_EQ(g2->Direction, 2);
  EXPECT_NEAR(g2->CurrentAngle, 21, 1e-3f);
  float turned = g2->heading;
  EXPECT_LT(turned, -10);

  b.App().Key(engine::Keys::Right, false);
  for (int i = 0; i < 60; ++i) {
    b.Step();
    EXPECT_NE(g1->Direction, 1) << "frame " << i;
    EXPECT_NE(a2->Direction, 1) << "frame " << i;
    EXPECT_LE(g2->heading, turned + 1e-6f) << "frame " << i;
  }
  EXPECT_EQ(a2->Direction, 0);
  EXPECT_EQ(g1->Direction, 0);
  EXPECT_EQ(g2->Direction, 0);
  EXPECT_EQ(g2->heading, turned) << "the turn stops the frame the key goes up";

  b.App().Key(engine::Keys::Left, true);
  b.Step(30);
  EXPECT_EQ(a2->Direction, 1);
  EXPECT_EQ(g1->Direction, 1);
  EXPECT_GT(g2->heading, turned);
}

// Holds a key for `frames` frames, then lets go for a second; what the actor turned meanwhile.
template <class Actor>
float TurnedBy(engine::Key key, int frames) {
  bench::TiltBench b;
  auto& input = b.App().engine().input();
  input.SetSensors(std::make_unique<engine::DesktopTiltSensors>(input));
  auto* actor = b.Spawn<Actor>();
  b.Step(5);
  b.App().Key(key, true);
  b.Step(frames);
  b.App().Key(key, false);
  b.Step(60);
  return actor->heading;
}

// An actor stepping the way the mini-games steered by whole steps do.
struct Stepper : game::GyroscopeController {
  float heading = 0;
  void CustomUpdate() override {
    if (IsMovementLeft()) heading += GetNbIteration();
    else if (IsMovementRight()) heading -= GetNbIteration();
  }
};

TEST(DesktopTilt, HeldArrowsTurnAsStronglyAsTheSteeringKeysAndATapStillTurns) {
  struct Case {
    const char* what;
    float (*turned)(engine::Key, int);
  } actors[] = {{"GyroscopeController2", &TurnedBy<Heading>}, {"GyroscopeController", &TurnedBy<Stepper>}};
  for (auto a : actors) {
    SCOPED_TRACE(a.what);
    // Past the half-second ramp, a held arrow turns each frame as far as D does.
    float arrow = a.turned(engine::Keys::Right, 120) - a.turned(engine::Keys::Right, 60);
    float key = a.turned(engine::Keys::D, 120) - a.turned(engine::Keys::D, 60);
    EXPECT_LT(key, 0);
    EXPECT_NEAR(arrow, key, std::abs(key) * 0.01f);
    EXPECT_NEAR(a.turned(engine::Keys::Left, 120), -a.turned(engine::Keys::Right, 120), 1e-3f);
    // A tap of a frame or a few turns a little: at least one step of the six that a tap of A
    // gives, never more than that tap.
    for (int frames : {1, 2, 4}) {
      float tap = a.turned(engine::Keys::Left, frames);
      float full = a.turned(engine::Keys::A, frames);
      EXPECT_GE(tap, full / 6 - 1e-4f) << frames << " frames";
      EXPECT_LE(tap, full) << frames << " frames";
    }
  }
}

TEST(DesktopTilt, OnlyTheSimulatedDeviceReportsItsSteering) {
  bench::TiltBench b;
  EXPECT_FALSE(engine::Input::Sensors().Reading().simulated) << "a phone's own sensors";
  SimulatedSensors s;
  ASSERT_TRUE(s.Reading().simulated);
  s.SetKeys(true, false);
  Frames(s, 15);
  EXPECT_NEAR(s.Reading().simulated->tilt, -0.5f, 1e-4f);
  EXPECT_NEAR(s.Reading().simulated->turn, -0.75f, 1e-4f);
}

}  // namespace
