// "Take altitude" played headless: the pilot reaches the star on every shape and the win
// reaches the world run; letting the flyer sink or holding it up for good ends on a wall, an
// obstacle in the way ends it too, and a lost flyer turns over without its rainbow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "game/Controllers/BaseController.h"
#include "game/Models/SoundManager.h"
#include "level51_fixture.h"
#include "tests/support/recorded_haptics.h"

using namespace l51;

namespace {

TEST(Level51Play, ThePilotReachesTheStarAndWinsOnEveryShape) {
  for (const Shape& s : kShapes) {
    Game g(s);
    EXPECT_EQ(g.h.ChosenVariant(), "Easy");
    g.Pilot(40);
    ASSERT_EQ(g.h.Outcome(), true) << s.name;
    EXPECT_GE(g.level->BlocksMade(), 65) << s.name << ": the star stands on the 65th block";
    EXPECT_TRUE(Tagged("goal").empty()) << s.name << ": the star caught is gone";
    EXPECT_FALSE(g.flyer->_isLose);
    ASSERT_NE(g.h.Run(), nullptr);
    EXPECT_EQ(g.h.Run()->LatestResult, true);
    g.Hold(false);
    g.h.StepSeconds(3);
    EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), BaseController::CutSceneTutorialTransitionName)
        << s.name << ": the run goes on";
  }
}

TEST(Level51Play, SinkingOrClimbingForGoodEndsOnAWallAndTurnsTheFlyerOver) {
  for (bool hold : {false, true}) {
    Game g;
    g.Hold(hold);
    for (int i = 0; i < 8 * 60 && !g.h.Outcome(); ++i) g.h.Step();
    g.h.StepSeconds(0.6f);  // the turn-over
    ASSERT_EQ(g.h.Outcome(), false) << "hold " << hold;
    EXPECT_EQ(g.h.Run()->LatestResult, false);
    EXPECT_TRUE(g.flyer->_isLose);
    EXPECT_FALSE(g.flyer->Rainbow->Enabled()) << "the rainbow goes out";
    EXPECT_NEAR(std::abs(g.flyer->transform().EulerAngles().z), 180, 1) << "turned over";
    EXPECT_TRUE(g.flyer->_stopAnimation);
  }
}

TEST(Level51Play, AnObstacleInTheWayLoses) {
  // Tracks the middle only, never stepping aside, until an obstacle stands in its path.
  Game g;
  for (int i = 0; i < 30 * 60 && !g.h.Outcome(); ++i) {
    std::vector<SceneObject*> obstacles = Tagged("obstacle");
    float aim = AimFor(*g.level);
    const Vec3 p = g.flyer->transform().Position();
    for (SceneObject* o : obstacles)
      if (o->transform().Position().x > p.x - 1 && o->transform().Position().x < p.x + 4) aim = o->transform().Position().y;
    if (g.FlyerY() < aim - 0.15f) g.Hold(true);
    else if (g.FlyerY() > aim + 0.15f) g.Hold(false);
    g.h.Step();
  }
  ASSERT_EQ(g.h.Outcome(), false);
  float nearest = 1e9f;
  const Vec3 p = g.flyer->transform().Position();
  for (SceneObject* o : Tagged("obstacle"))
    nearest = std::min(nearest, std::hypot(o->transform().Position().x - p.x, o->transform().Position().y - p.y));
  EXPECT_LT(nearest, 1.2f) << "lost on the obstacle it flew into, not on a wall";
}

TEST(Level51Play, TheWinRingsTheCoinWithTheSuccessBuzzAndALossTheHitWithAHeavyKnock) {
  for (bool win : {true, false}) {
    testsupport::RecordedHaptics recorded;
    Game g(HarnessOptions::For("Level51").InWorldRun().WithSoundManager());
    if (win) g.Pilot(40);
    else g.h.StepSeconds(6);
    ASSERT_EQ(g.h.Outcome(), win);
    int success = 0, heavy = 0;
    for (const auto& c : recorded.calls->calls) {
      success += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::Success;
      heavy += c.call == engine::RecordingHaptics::Call::Haptic && c.type == engine::HapticType::HeavyImpact;
    }
    EXPECT_EQ(success, win ? 1 : 0);
    EXPECT_EQ(heavy, win ? 0 : 1) << "one knock, however many walls it touches";
  }
}

}  // namespace
