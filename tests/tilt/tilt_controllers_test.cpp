// The four tilt controllers: sensor readings in, Direction / NbIteration / CurrentAngle out,
// frame by frame, with the keys that stand in for tilt and the readings that are no use.
#include <gtest/gtest.h>

#include <limits>

#include "engine/input/input.h"
#include "game/Controllers/AccelerometerController.h"
#include "game/Controllers/AccelerometerController2.h"
#include "game/Controllers/GyroscopeController.h"
#include "game/Controllers/GyroscopeController2.h"
#include "game/Controllers/LevelAccelerometerController.h"
#include "game/Controllers/LowPassFilter.h"
#include "game/Controllers/TiltSensors.h"
#include "tilt_bench.h"

using namespace game;
using bench::kFrame;
using bench::TiltBench;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// What the actor's own CustomUpdate sees, right after the tilt controller's SetupUpdate.
struct Seen {
  int direction = -1;
  float nbIteration = -1;
  float angle = -1;
};

template <class Base>
struct Probe : Base {
  Seen seen;
  void CustomUpdate() override { seen = {this->Direction, this->NbIteration, this->CurrentAngle}; }
};

// A GyroscopeController2 with the parameters a mini-game's actor would override.
struct Tuned : Probe<GyroscopeController2> {
  float smoothing = 0.21f, step = 3, clampValue = 21, rounding = 12;
  float GetSmoothingValue() override { return smoothing; }
  float GetIteration() override { return step; }
  float GetClampValue() override { return clampValue; }
  float GetApproximation() override { return rounding; }
};

TEST(LowPassFilter, WeighsTheOldValueByTheTimeSinceTheLastSample) {
  LowPassFilter f(0.21f);
  EXPECT_FLOAT_EQ(f.NextStep(kFrame, 0), 0);  // the first sample is taken as it is
  EXPECT_NEAR(f.NextStep(kFrame, 1), 0.0763f, 0.0005f);
  EXPECT_EQ(f.iteration, 2);
  float held = f.filteredValue;
  EXPECT_FLOAT_EQ(f.NextStep(0, 1), held);  // a paused frame
  EXPECT_FLOAT_EQ(f.NextStep(kNaN, 1), held);
  EXPECT_FLOAT_EQ(f.NextStep(kFrame, kNaN), held);  // not taken, and not counted
  EXPECT_EQ(f.iteration, 4);
  EXPECT_FLOAT_EQ(f.NextStep(1e9f, 3), 3);  // a huge gap forgets the past
  f.Reset();
  EXPECT_FLOAT_EQ(f.NextStep(kFrame, -2), -2);

  LowPassFilter none(0);  // no time constant: no smoothing, even on a paused frame
  none.NextStep(kFrame, 1);
  EXPECT_FLOAT_EQ(none.NextStep(0, 5), 5);
}

TEST(TiltRounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    float in, out;
  } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {40.0f, 40}, {39.6f, 40}, {0.4f, 0}, {1.5f, 2}};
  for (auto c : cases) EXPECT_EQ(tilt::RoundHalfEven(c.in), c.out) << c.in;
}

TEST(AccelerometerController2, SteadyTiltBecomesWholeSteps) {
  TiltBench b;
  struct Case {
    float degrees;
    int direction;
    float angle, steps;
  } cases[] = {
      {10, 2, 10, 3},  {-10, 1, -10, 3}, {40, 2, 21, 7}, {-90, 1, -21, 7},
      {2, 2, 2, 0},    // past the 1.5 degree dead band but under one step
      {1, 0, 0, 0},    // in the dead band: no direction, and the angle is cleared
      {-1.4f, 0, 0, 0},
  };
  for (auto c : cases) {
    b.Tilt(c.degrees);
    auto* a = b.Spawn<Probe<AccelerometerController2>>();
    for (int frame = 0; frame < 3; ++frame) {
      b.Step();
      EXPECT_EQ(a->seen.direction, c.direction) << c.degrees;
      EXPECT_NEAR(a->seen.angle, c.angle, 1e-3f) << c.degrees;
      EXPECT_EQ(a->seen.nbIteration, c.steps) << c.degrees;
    }
    EXPECT_NEAR(a->CurrentAngleRaw, c.degrees, 1e-3f) << "before the clamp";
    engine::Destroy(&a->sceneObject());
  }
}

TEST(AccelerometerController2, SmoothsASuddenTilt) {
  TiltBench b;
  b.Tilt(0);
  auto* a = b.Spawn<Probe<AccelerometerController2>>();
  b.Step(30);
  EXPECT_EQ(a->seen.direction, 0);
  b.Tilt(10);
  b.Step();
  // One frame of a 0.08 s filter lets about a fifth of the change through.
  EXPECT_NEAR(a->seen.angle, 1.87f, 0.05f);
  EXPECT_EQ(a->seen.direction, 2);
  EXPECT_EQ(a->seen.nbIteration, 0);
  b.Step(60);
  EXPECT_NEAR(a->seen.angle, 10, 0.01f);
  EXPECT_EQ(a->seen.nbIteration, 3);
}

TEST(GyroscopeController2, WithoutGyroscopeSteersByTheTiltInRoundedSteps) {
  TiltBench b;  // no sound manager: the device's own flag, which says no gyroscope
  struct Case {
    float smoothing, step, clampValue, rounding;
    float degrees;
    int direction;
    float angle, steps;
  } cases[] = {
      {0.21f, 3, 21, 12, 10, 2, 10, 40.0f / 12},  // 10 / 3 x 12 = 40, already whole
      {0.21f, 3, 21, 12, -5, 1, -5, 20.0f / 12},
      {0.21f, 3, 21, 12, 40, 2, 21, 7},
      {0.21f, 3, 21, 12, 0.3f, 2, 0.3f, 1.0f / 12},  // no dead band: 1.2 rounds to one twelfth
      {0.14f, 6, 200, 12, 100, 2, 100, 200.0f / 12},  // the snake's parameters
      {0.1f, 3, 21, 1, 10, 2, 10, 3},                 // whole steps only
      {0.16f, 3, 120, 100, 50, 2, 50, 16.67f},
  };
  for (auto c : cases) {
    b.Tilt(c.degrees);
    auto* g = b.Spawn<Tuned>([&](Tuned& t) {
      t.smoothing = c.smoothing, t.step = c.step, t.clampValue = c.clampValue, t.rounding = c.rounding;
    });
    ASSERT_FALSE(g->HasGyroscope);
    b.Step(2);
    EXPECT_EQ(g->seen.direction, c.direction) << c.degrees;
    EXPECT_NEAR(g->seen.angle, c.angle, 1e-3f) << c.degrees;
    EXPECT_NEAR(g->seen.nbIteration, c.steps, 1e-2f) << c.degrees;
    EXPECT_NEAR(g->GetCurrentAngleAbsolute(), std::abs(c.angle) * 2 / 3, 1e-3f) << c.degrees;
    EXPECT_FLOAT_EQ(g->filterX->tau, c.smoothing);
    engine::Destroy(&g->sceneObject());
  }
}

TEST(GyroscopeController2, WithGyroscopeFollowsTheSpeedOfTurningAndKeepsTheLastAngle) {
  TiltBench b;
  b.Turn(0);
  auto* g = b.Spawn<Probe<GyroscopeController2>>();
  ASSERT_TRUE(g->HasGyroscope);
  EXPECT_FALSE(g->filterX.has_value());
  struct Frame {
    float rate;
    int direction;
    float angle;
  } frames[] = {
      {0.5f, 1, 5},     // turning left (counter-clockwise) at five steps
      {-0.3f, 2, 3},
      {0.05f, 0, 3},    // held still: no direction, the angle stays
      {0, 0, 3},
      {-0.1f, 2, 1},    // exactly the smallest change counts
  };
  for (auto f : frames) {
    b.Turn(f.rate);
    b.Step();
    EXPECT_EQ(g->seen.direction, f.direction) << f.rate;
    EXPECT_NEAR(g->seen.angle, f.angle, 1e-4f) << f.rate;
    EXPECT_EQ(g->seen.nbIteration, 0) << f.rate;
    EXPECT_NEAR(g->GetCurrentAngleAbsolute(), f.angle, 1e-4f);
  }
}

TEST(GyroscopeController, WholeStepsOfTheRotationRate) {
  TiltBench b;
  auto* g = b.Spawn<Probe<GyroscopeController>>();
  struct Frame {
    float rate;
    int direction;
    float steps, bounded;
  } frames[] = {{0.35f, 1, 3, 3}, {-0.35f, 2, 3, 3}, {0.05f, 0, 0, 0}, {1.5f, 1, 15, 12}, {0, 0, 0, 0}};
  for (auto f : frames) {
    b.Turn(f.rate);
    b.Step();
    EXPECT_EQ(g->seen.direction, f.direction) << f.rate;
    EXPECT_EQ(g->seen.nbIteration, f.steps) << f.rate;
    EXPECT_EQ(g->GetNbIteration(), f.bounded) << f.rate;
  }
}

TEST(AccelerometerController, ZonesChangeOnlyOnceABorderIsCrossedByTheOverlap) {
  TiltBench b;
  auto readX = [&](float x) {
    b.Sensors().hasAccelerometer = true;
    b.Sensors().acceleration = {x, -std::sqrt(1 - x * x), 0};
  };
  readX(0);
  auto* a = b.Spawn<Probe<AccelerometerController>>();
  EXPECT_EQ(a->GetMiddleBorder(), 6);
  EXPECT_EQ(a->MaximumIteration, 12.0f);
  EXPECT_FLOAT_EQ(a->_lowPassFilterFactor, 25);
  struct Frame {
    float x;
    int zone, direction;
    float steps;
  } frames[] = {
      {0.05f, 6, 0, 0},   // under 0.03 + 0.04: still the middle
      {0.08f, 7, 2, 1},
      {0.02f, 7, 2, 1},   // back under the border, not yet by 0.04
      {-0.02f, 6, 0, 0},
      {-0.2f, 3, 1, 3},   // -0.21 - 0.04 is not yet crossed
      {-0.5f, 0, 1, 6},
      {0.5f, 12, 2, 6},
  };
  for (auto f : frames) {
    readX(f.x);
    b.Step();
    EXPECT_NEAR(a->GetAccelerometerRawValue(), f.x, 1e-6f);
    EXPECT_EQ(a->_currentPosition, f.zone) << f.x;
    EXPECT_EQ(a->seen.direction, f.direction) << f.x;
    EXPECT_EQ(a->seen.nbIteration, f.steps) << f.x;
  }
}

// The keys that stand in for tilt, as the actor asks for its movement.
template <class Base>
struct KeyProbe : Base {
  bool left = false, right = false;
  float steps = 0, angle = 0;
  void CustomUpdate() override {
    left = this->IsMovementLeft();
    right = !left && this->IsMovementRight();
    steps = this->GetNbIteration();
    angle = this->CurrentAngle;
  }
};

template <class T>
void ExpectKeysWin(const char* name) {
  SCOPED_TRACE(name);
  struct Case {
    engine::Key key;
    float tilt, turn;
    bool left;
  } cases[] = {
      {engine::Keys::A, 15, -0.5f, true},  // the device says right
      {engine::Keys::Q, 15, -0.5f, true},
      {engine::Keys::D, 0, 0, false},  // left is asked first, so D only wins over a level device
  };
  for (auto c : cases) {
    TiltBench b;
    b.Tilt(c.tilt);
    b.Turn(c.turn);
    auto* p = b.Spawn<KeyProbe<T>>();
    b.App().Key(c.key, true);
    b.Step(3);
    EXPECT_EQ(p->left, c.left);
    EXPECT_EQ(p->right, !c.left);
    EXPECT_EQ(p->steps, 6);
    EXPECT_EQ(p->angle, c.left ? -21 : 21);
  }
}

TEST(TiltControllers, HeldKeysSteerWhateverTheSensorsSay) {
  ExpectKeysWin<GyroscopeController>("GyroscopeController");
  ExpectKeysWin<GyroscopeController2>("GyroscopeController2");
  ExpectKeysWin<AccelerometerController>("AccelerometerController");
  ExpectKeysWin<AccelerometerController2>("AccelerometerController2");
}

TEST(TiltControllers, WithoutASampleTheAccelerometerSteersNowhere) {
  TiltBench b;
  struct Case {
    const char* what;
    bool present;
    engine::Vec3 reading;
  } cases[] = {
      {"no accelerometer", false, bench::Tilted(10)},
      {"a reading of zero", true, {0, 0, 0}},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.what);
    b.Tilt(10);
    auto* a2 = b.Spawn<Probe<AccelerometerController2>>();
    auto* g2 = b.Spawn<Probe<GyroscopeController2>>();
    b.Step();
    ASSERT_EQ(a2->seen.direction, 2);
    b.Sensors().hasAccelerometer = c.present;
    b.Sensors().acceleration = c.reading;
    b.Step(2);
    EXPECT_EQ(a2->seen.direction, 0);
    EXPECT_EQ(a2->seen.angle, 0);
    EXPECT_EQ(a2->filterX->iteration, 1);  // not stepped
    EXPECT_EQ(g2->seen.direction, 0);
    EXPECT_NEAR(g2->seen.angle, 10, 1e-3f);  // the fallback changes nothing else
    EXPECT_EQ(g2->filterX->iteration, 1);
    engine::Destroy(&a2->sceneObject());
    engine::Destroy(&g2->sceneObject());
  }
  // A device lying flat has no roll to speak of: level, not a half turn.
  b.Sensors().hasAccelerometer = true;
  b.Sensors().acceleration = {0, 0, -1};
  auto* flat = b.Spawn<Probe<AccelerometerController2>>();
  b.Step();
  EXPECT_EQ(flat->seen.direction, 0);
  EXPECT_EQ(flat->CurrentAngleRaw, 0);
}

TEST(TiltControllers, ReadingsThatAreNotNumbersAreSkippedWithOneLogLine) {
  TiltBench b;
  bench::LogWatch log("not numbers");
  b.Tilt(10);
  b.Turn(0);
  b.Sensors().hasGyroscope = false;
  auto* a2 = b.Spawn<Probe<AccelerometerController2>>();
  auto* a1 = b.Spawn<Probe<AccelerometerController>>();
  b.Sensors().hasGyroscope = true;
  auto* g2 = b.Spawn<Probe<GyroscopeController2>>();
  auto* g1 = b.Spawn<Probe<GyroscopeController>>();
  b.Step();
  int zone = a1->_currentPosition;
  b.Sensors().acceleration = {kNaN, kNaN, kNaN};
  b.Sensors().rotationRate = {0, 0, kNaN};
  b.Step(3);
  EXPECT_EQ(a2->seen.direction, 0);
  EXPECT_EQ(a1->_currentPosition, zone);
  EXPECT_EQ(g2->seen.direction, 0);
  EXPECT_EQ(g1->seen.direction, 0);
  EXPECT_EQ(log.lines.size(), 2u) << "one line per sensor";
  b.Tilt(10);
  b.Turn(0.5f);
  b.Step();
  EXPECT_NEAR(a2->seen.angle, 10, 1e-3f);  // the filters were not poisoned
  EXPECT_EQ(a2->seen.direction, 2);
  EXPECT_TRUE(std::isfinite(a1->GetAccelerometerRawValue()));
  EXPECT_EQ(g2->seen.angle, 5);
  EXPECT_EQ(g1->seen.nbIteration, 5);
}

}  // namespace

namespace {

TEST(LevelAccelerometerController, PrintsTheAttitudeAndRunsNoMiniGame) {
  TiltBench b;
  bench::LogWatch noVariant("no variant");
  engine::SceneObject* o = engine::CreateObject("readout");
  auto* label = o->AddComponent<engine::TextLabel>();
  o->AddComponent<LevelAccelerometerController>();
  b.Sensors().attitude = engine::Quat::AngleAxis(90, {0, 0, 1});
  b.Step();
  EXPECT_EQ(label->Text(), LevelAccelerometerController::AttitudeText(b.Sensors().attitude));
  EXPECT_EQ(LevelAccelerometerController::AttitudeText({}), "x(1) - y(0) - z(0)");
  EXPECT_TRUE(noVariant.lines.empty());

  bench::LogWatch noLabel("no text label");
  engine::CreateObject("bare")->AddComponent<LevelAccelerometerController>();
  b.Step(3);
  EXPECT_EQ(noLabel.lines.size(), 1u);
}

}  // namespace
