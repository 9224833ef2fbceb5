// The ball of "Roll on the road": how each device turns it, what ends the game, and the camera
// that keeps it in view.
#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "level20_fixture.h"

using namespace l20;

namespace {

TEST(Level20Rules, TheBallRollsUpAtItsPaceAndTurningThePhoneTurnsIt) {
  Game g("Easy", 1, true);
  g.h.Step();
  const Vec2 start = g.BallAt();
  g.h.StepSeconds(0.5f);
  EXPECT_NEAR(g.BallAt().y - start.y, 6.5f * 0.5f, 0.05f);
  EXPECT_NEAR(g.BallAt().x, start.x, 1e-4f);
  EXPECT_EQ(g.ball->Vibrations(), 0) << "rolling straight is felt as nothing";
  // Half a second turning left at 0.4 rad/s: 4 steps x 22.5 degrees a second.
  g.h.Tilt(Gravity(0), {0, 0, 0.4f});
  g.h.StepSeconds(0.2f);
  EXPECT_NEAR(g.ball->_currentAngle, 4 * 22.5f * 0.2f, 1.0f);
  EXPECT_NEAR(g.ball->transform().EulerAngles().z, 4 * 22.5f * 0.2f, 1.0f);
  EXPECT_GE(g.ball->Vibrations(), 2) << "a light tap every five degrees or so of turn";
  const float heading = g.ball->_currentAngle;
  g.h.Tilt(Gravity(0));
  g.h.StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(g.ball->_currentAngle, heading) << "a phone held still keeps the heading";
  g.h.Tilt(Gravity(0), {0, 0, -0.4f});
  g.h.StepSeconds(0.2f);
  EXPECT_NEAR(g.ball->_currentAngle, 0, 1.0f);
}

TEST(Level20Rules, WithoutAGyroscopeTheTiltIsTheHeadingAndALevelPhoneKeepsIt) {
  Game g("Easy", 1, false);
  g.OffRoadFreely();
  // 9 degrees to the left: 3 steps, 50 degrees of heading once the filter has settled.
  g.h.Tilt(Gravity(-9));
  g.h.StepSeconds(1.0f);
  EXPECT_NEAR(g.ball->_currentAngle, 50, 1.0f);
  g.h.Tilt(Gravity(6));
  g.h.StepSeconds(1.0f);
  EXPECT_NEAR(g.ball->_currentAngle, -33.3f, 1.0f);
  const float heading = g.ball->_currentAngle;
  // Exactly level: no side to tilt to, so the ball keeps rolling the way it went.
  g.h.Tilt({0, 0, 0});
  g.h.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(g.ball->_currentAngle, heading);
}

TEST(Level20Rules, TheHeadingDoesNotDependOnTheFrameTime) {
  // A stalled frame without a gyroscope sets the heading the tilt gives, not six times it; a
  // held key turns it at a steady rate on either device, not to a fixed angle at once.
  for (bool gyroscope : {true, false}) {
    SCOPED_TRACE(gyroscope ? "gyroscope" : "no gyroscope");
    Game g("Easy", 1, gyroscope);
    g.OffRoadFreely();
    if (!gyroscope) {
      g.h.Tilt(Gravity(-9));
      g.h.StepSeconds(1);
      g.h.App().StepWith(0.1);
      EXPECT_NEAR(g.ball->_currentAngle, 50, 1.0f);
      g.h.Tilt(Gravity(0));
      g.h.StepSeconds(1);
    }
    const float before = g.ball->_currentAngle;
    g.h.Key(engine::Keys::A, true);
    g.h.StepSeconds(0.1f);
    g.h.Key(engine::Keys::A, false);
    EXPECT_NEAR(g.ball->_currentAngle - before, Ball20Controller::kKeyTurnRate * 0.1f, 2.0f);
  }
}

TEST(Level20Rules, TheEndStopsTheBallAndNothingChangesItAfter) {
  struct Case {
    const char* what;
    bool win;
  };
  for (const Case& c : {Case{"the finish", true}, Case{"off the road", false}}) {
    SCOPED_TRACE(c.what);
    Game g("Easy", 5, true);
    if (c.win) {
      ASSERT_TRUE(g.Drive(Steer::Gyroscope));
    } else {
      g.h.Key(engine::Keys::D, true);
      ASSERT_TRUE(g.h.StepUntilFinished(5));
      g.h.Key(engine::Keys::D, false);
    }
    ASSERT_EQ(g.h.Outcome(), c.win);
    const Vec2 at = g.BallAt();
    const float heading = g.ball->_currentAngle;
    if (c.win) {
      EXPECT_EQ(g.ball->moveSpeed, 0);
      EXPECT_NEAR(at.y, g.level->Road().back().at.y + level20::kFinishLine, 0.6f) << "stopped on the finish line";
    } else {
      // The ball blinks three times where it left the road.
      g.h.Step(3);
      EXPECT_LT(g.ball->Sprite->GetColor().a, 1.0f);
    }
    g.h.Key(engine::Keys::A, true);
    g.h.Tilt(Gravity(0), {0, 0, 1});
    g.h.StepSeconds(0.5f);
    EXPECT_EQ(g.BallAt().x, at.x);
    EXPECT_EQ(g.BallAt().y, at.y);
    EXPECT_EQ(g.ball->_currentAngle, heading);
  }
}

TEST(Level20Rules, TheCameraKeepsTheBallInViewAllTheWay) {
  for (const char* variant : {"Easy", "Hard"}) {
    SCOPED_TRACE(variant);
    Game g(variant, 7, true);
    auto* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    float lowest = 1e9f;
    for (int i = 0; i < 30 * 60 && !g.h.Outcome(); ++i) {
      SteerTo(g.h.App(), *g.ball, Steer::Gyroscope, HeadingAlong(g.line, g.BallAt(), kLookAhead));
      g.h.Step();
      const Vec3 c = camera->transform().Position();
      // The view is 16 high: the ball stays in its lower half, clear of the sides.
      EXPECT_LT(std::abs(g.BallAt().x - c.x), 5.0f);
      lowest = std::min(lowest, g.BallAt().y - (c.y - 8));
      EXPECT_LT(g.BallAt().y, c.y);
    }
    EXPECT_EQ(g.h.Outcome(), true);
    EXPECT_GT(lowest, 1.5f) << "the ball never sinks to the bottom edge";
  }
}

}  // namespace
