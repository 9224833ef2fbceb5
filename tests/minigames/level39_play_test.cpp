// "Rocket!" played headless: a pilot keeping to the middle of the corridor takes the first star
// in both variants on every shape; a rocket left alone dives into the floor, one held up flies
// into the ceiling, and a missile is as deadly as a wall.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "game/Levels/Level39/Level39Layout.h"
#include "level39_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace level39test;
using engine::Vec3;

namespace {

// Flies the rocket through the harness and checks how a run ends and how steering answers a touch.
// The runs to an end use the fixture's pilot, a fixed hold or no touch at all, then compare the
// outcome, the rocket's position and, in two tests, the recorded haptics. The steering tests set
// the angle directly, and the one that steps many frames first switches the collider off so that
// no wall can end it.
int Haptics(const engine::RecordingHaptics& r, engine::HapticType type) {
  int n = 0;
  // The comparison is added as 0 or 1, so calls of another sort or type leave the count alone.
  for (const auto& c : r.calls) n += c.call == engine::RecordingHaptics::Call::Haptic && c.type == type;
  return n;
}

TEST(Level39Play, APilotInTheMiddleOfTheCorridorTakesTheFirstStarInEveryVariantAndShape) {
  for (const char* variant : kVariants) {
    for (const Shape& s : kShapes) {
      // A fresh recorder for each game keeps the count of one below to this game; declared first,
      // it also outlives the game.
      testsupport::RecordedHaptics haptics;
      Game g(variant, 7, s, true);
      ASSERT_EQ(g.h.ChosenVariant(), variant);
      g.Pilot(40);
      ASSERT_EQ(g.h.Outcome(), true) << variant << " " << s.name;
      // Must stop the test when it fails, because index 8 is read next.
      ASSERT_GE(g.level->_intersections.size(), 9u);
      // The star is expected half a unit before the bend, so the rocket may be from 2 units before
      // it to 1 unit past it.
      EXPECT_NEAR(g.rocket->transform().Position().x, g.level->_intersections[8].x - 0.5f, 1.5f)
          << variant << " " << s.name << ": the ninth bend's star, the first there is";
      EXPECT_GE(g.level->MissilesFired(), 6) << "bends 3 to 8 fired on the way";
      EXPECT_EQ(Haptics(*haptics.calls, engine::HapticType::Success), 1);
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, true);
      // A won rocket stays where it won.
      Vec3 at = g.carrier->transform().Position();
      g.h.StepSeconds(0.5f);
      EXPECT_EQ(g.carrier->transform().Position().x, at.x);
    }
  }
}

TEST(Level39Play, LetGoItDivesIntoTheFloorAndHeldItClimbsIntoTheCeiling) {
  for (const char* variant : kVariants) {
    for (bool hold : {false, true}) {
      testsupport::RecordedHaptics haptics;
      Game g(variant, 1, kShapes[0], true);
      g.h.StepSeconds(1);
      EXPECT_FLOAT_EQ(g.rocket->CurrentAngle, -90) << "level until the first touch";
      g.Hold(true);
      g.h.Step();
      // For the dive this lifts the finger after one frame of touch; for the climb it changes
      // nothing, as the fixture ignores a hold that is already in force.
      g.Hold(hold);
      ASSERT_TRUE(g.h.StepUntilFinished(20)) << variant;
      EXPECT_EQ(g.h.Outcome(), false) << variant << " hold " << hold;
      EXPECT_LT(engine::Time::TimeSinceLevelLoad(), 7) << "the run-up is straight: it ends on the first wall";
      const float y = g.rocket->transform().Position().y;
      if (hold)
        EXPECT_GT(y, game::level39::kStartY) << "up, into the ceiling";
      else
        EXPECT_LT(y, game::level39::kStartY) << "down, into the floor";
      EXPECT_FALSE(g.rocket->Renderer->Enabled()) << "blown up";
      EXPECT_FALSE(g.rocket->Collider->Enabled()) << "nothing else counts";
      EXPECT_EQ(Haptics(*haptics.calls, engine::HapticType::HeavyImpact), 1);
      EXPECT_EQ(g.h.Run()->LatestResult, false);
    }
  }
}

TEST(Level39Play, NeverTouchedItFliesLevelIntoTheFirstClimb) {
  for (const char* variant : kVariants) {
    Game g(variant);
    ASSERT_TRUE(g.h.StepUntilFinished(20)) << variant;
    EXPECT_EQ(g.h.Outcome(), false);
    EXPECT_GT(g.rocket->transform().Position().x, 4.5f) << "past the run-up";
    EXPECT_FLOAT_EQ(g.rocket->transform().Position().y, game::level39::kStartY);
  }
}

TEST(Level39Play, AMissileLosesLikeAWall) {
  Game g("MediumDoubleSide");
  g.Pilot(1);
  ASSERT_FALSE(g.h.Outcome());
  // Puts a missile right on the rocket; the overlap then has two frames to become a loss.
  engine::SceneObject* missile = g.level->_missiles->GetObstacle(g.rocket->transform().Position());
  ASSERT_NE(missile, nullptr);
  g.h.Step();
  g.h.Step();
  EXPECT_EQ(g.h.Outcome(), false);
}

TEST(Level39Play, TheNoseLiftsByTheGrowingStepsWhileHeldAndOnlyTheFirstFingerCounts) {
  Game g("Easy");
  g.rocket->Collider->SetEnabled(false);  // steering only: no wall ends it meanwhile
  g.h.Step();
  // Starting at -120 leaves room on both sides: the 9.7 degrees measured below end far from the
  // limit of -25, which would otherwise cut the steps short.
  g.rocket->CurrentAngle = -120;
  g.rocket->_decreaseCount = 0;
  g.Hold(true);
  g.h.Step();  // the touch begins at the end of this frame
  const float before = g.rocket->CurrentAngle;
  for (int i = 0; i < 8; ++i) g.h.Step();
  EXPECT_NEAR(g.rocket->CurrentAngle - before, 7.3f, 1e-3f) << "0.1 + 0.2 + ... + 2.4";
  g.h.Step();
  EXPECT_NEAR(g.rocket->CurrentAngle - before, 9.7f, 1e-3f) << "then 2.4 a frame";
  // A second finger neither starts nor stops the climb.
  g.h.TouchDownWorld(2, g.Touch() + Vec3{3, 0, 0});
  g.h.Step();
  g.h.TouchUpWorld(2, g.Touch() + Vec3{3, 0, 0});
  g.h.Step();
  EXPECT_TRUE(g.rocket->_isTouched);
  // About 80 degrees remain, which at 2.4 a frame takes some 34 frames, so 60 are enough to reach
  // the limit and show that the nose stays there.
  for (int i = 0; i < 60; ++i) g.h.Step();
  EXPECT_FLOAT_EQ(g.rocket->CurrentAngle, -25) << "held, it stops at -25";
  // The transform reports angles from 0 to 360, so -25 reads as 335.
  EXPECT_FLOAT_EQ(g.rocket->transform().LocalEulerAngles().z, 360 - 25);
  g.Hold(false);
  g.h.Step();
  EXPECT_FALSE(g.rocket->_isTouched);
  const float top = g.rocket->CurrentAngle;
  for (int i = 0; i < 8; ++i) g.h.Step();
  EXPECT_NEAR(top - g.rocket->CurrentAngle, 1.03f * 7.3f, 1e-3f) << "down by 1.03 times the same steps";
  // From about -32.5 down to -160 at 1.03 times 2.4 a frame takes some 52 frames; the rest show
  // that the lower limit holds.
  for (int i = 0; i < 120; ++i) g.h.Step();
  EXPECT_FLOAT_EQ(g.rocket->CurrentAngle, -160);
}

TEST(Level39Play, TheCarrierClimbsAsTheNosePoints) {
  struct Case {
    float angle, climb;
  };
  // The climb is a tenth of the angle above level, which is -90: -25 lies 65 degrees above it and
  // gives 6.5, -160 lies 70 below and gives -7.
  for (Case c : {Case{-90, 0}, Case{-25, 6.5f}, Case{-160, -7}}) {
    Game g("Easy");
    g.rocket->CurrentAngle = c.angle;
    EXPECT_FLOAT_EQ(g.carrier->GetX(), c.climb) << c.angle;
  }
}

}  // namespace
