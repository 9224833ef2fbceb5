// A browser's motion events as the engine's reading: gravity and turning in the axes of the
// screen as it is held (the browser reports them in the phone's portrait axes), and no sensor
// at all until an event says there is one.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/input/browser_motion.h"
#include "game/Testing/LogCapture.h"

using engine::BrowserMotionSensors;
using engine::Vec3;

namespace {

constexpr float kDeg = 3.14159265f / 180;

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(BrowserMotion, NoSensorUntilAnEventSaysSo) {
  BrowserMotionSensors s;
  EXPECT_FALSE(s.Reading().hasGyroscope);
  EXPECT_FALSE(s.Reading().hasAccelerometer);
  // A desktop browser's event of nulls.
  s.OnOrientation(std::nullopt, std::nullopt, std::nullopt);
  s.OnMotion(std::nullopt, std::nullopt);
  EXPECT_FALSE(s.Reading().hasGyroscope);
  EXPECT_FALSE(s.Reading().hasAccelerometer);
  // Angles alone: an accelerometer, no gyroscope.
  s.OnOrientation(0, 10, 0);
  EXPECT_TRUE(s.Reading().hasAccelerometer);
  EXPECT_FALSE(s.Reading().hasGyroscope);
  s.OnMotion(std::nullopt, Vec3{0, 0, 0});
  EXPECT_TRUE(s.Reading().hasGyroscope);
}

// Gravity in the screen's axes: the game's steering reads x to the right of the screen as held.
TEST(BrowserMotion, GravityFollowsTheScreenAsTheDeviceIsTurned) {
  const float t = 20 * kDeg;
  struct Case {
    const char* what;
    double screenAngle, beta, gamma;
    Vec3 gravity;
  } cases[] = {
      {"lying flat", 0, 0, 0, {0, 0, -1}},
      {"lying flat, landscape", 90, 0, 0, {0, 0, -1}},
      {"upright in portrait", 0, 90, 0, {0, -1, 0}},
      {"upright, top to the left (landscape, 90)", 90, 0, -90, {0, -1, 0}},
      {"upright, top to the right (landscape, 270)", 270, 0, 90, {0, -1, 0}},
      // Turned clockwise by t like a wheel: gravity leans to the screen's right.
      {"landscape 90 turned right", 90, 20, -90, {std::sin(t), -std::cos(t), 0}},
      {"landscape 270 turned right", 270, -20, 90, {std::sin(t), -std::cos(t), 0}},
  };
  for (const Case& c : cases) {
    BrowserMotionSensors s;
    s.SetScreenAngle(c.screenAngle);
    s.OnOrientation(0, c.beta, c.gamma);
    ExpectNear(s.Reading().acceleration, c.gravity, c.what);
    ExpectNear(s.Reading().gravity, c.gravity, c.what);
  }
}

TEST(BrowserMotion, TheAnglesWinOverTheAccelerometerWhichServesAlone) {
  BrowserMotionSensors s;
  // The push that holds a phone up in portrait, in m/s^2.
  s.OnMotion(Vec3{0, 9.80665f, 0}, std::nullopt);
  EXPECT_TRUE(s.Reading().hasAccelerometer);
  ExpectNear(s.Reading().acceleration, {0, -1, 0}, "accelerometer alone");
  s.OnOrientation(0, 0, 0);
  ExpectNear(s.Reading().acceleration, {0, 0, -1}, "angles once they come");
  s.OnMotion(Vec3{0, 9.80665f, 0}, std::nullopt);
  ExpectNear(s.Reading().acceleration, {0, 0, -1}, "angles still");
}

TEST(BrowserMotion, TurningRatesInRadiansInTheScreensAxes) {
  BrowserMotionSensors s;
  s.SetScreenAngle(90);
  // alpha about z, beta about the phone's x (its short side), gamma about its y.
  s.OnMotion(std::nullopt, Vec3{30, 10, 0});
  // In landscape the phone's x axis points up the screen.
  ExpectNear(s.Reading().rotationRate, {0, 10 * kDeg, 30 * kDeg}, "landscape");
  s.SetScreenAngle(0);
  ExpectNear(s.Reading().rotationRate, {10 * kDeg, 0, 30 * kDeg}, "portrait");
}

TEST(BrowserMotion, ValuesThatAreNotNumbersAreIgnoredWithOneLine) {
  game::testkit::LogCapture log("not numbers");
  BrowserMotionSensors s;
  s.OnOrientation(0, 90, 0);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  s.OnOrientation(0, inf, 0);
  s.OnMotion(Vec3{nan, 0, 0}, std::nullopt);
  s.OnMotion(std::nullopt, Vec3{0, nan, 0});
  s.SetScreenAngle(std::nan(""));
  ExpectNear(s.Reading().acceleration, {0, -1, 0}, "the last good values stay");
  ExpectNear(s.Reading().rotationRate, {0, 0, 0}, "no rate from a bad one");
  EXPECT_FALSE(s.Reading().hasGyroscope);
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
