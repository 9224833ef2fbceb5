// "Catch the cow" played to its end: every way of steering aims the beam at the cow and wins,
// the win reaching the world run; a steady beam never loses the cow; a player who never aims
// at the cow plays on for ever.
#include <algorithm>
#include <string>

#include "level29_fixture.h"

using namespace l29;

namespace {

using steering::kSteering;
using steering::SteerCase;

TEST(Level29Play, AimingTheBeamAtTheCowWinsWhateverSteersIt) {
  for (const SteerCase& c : kSteering) {
    for (uint64_t seed : {1, 2}) {
      SCOPED_TRACE(std::string(Name(c.how)) + (c.gyroscope ? " with" : " without") + " a gyroscope, seed " +
                   std::to_string(seed));
      Game g(seed, c.gyroscope);
      ASSERT_EQ(g.saucer->HasGyroscope, c.gyroscope);
      g.h.StepSeconds(0.5f);
      ASSERT_FALSE(g.Lifted()) << "the cow must start out of the beam's reach";
      if (c.how == Steer::Keys && !c.gyroscope) {
        // A held key sets the swing to 60 degrees at once, near enough to take the cow.
        g.h.Key(engine::Keys::A, true);
        g.Frame(2);
        g.h.Key(engine::Keys::A, false);
        ASSERT_TRUE(g.h.StepUntilFinished(8));
      } else {
        ASSERT_TRUE(g.CatchTheCow(c.how));
      }
      EXPECT_EQ(g.h.Outcome(), true);
      EXPECT_EQ(g.h.FinalCount(), 0);
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, true);
      EXPECT_EQ(g.h.Run()->LatestWinResult, 0);
      EXPECT_EQ(g.cow->Lifts(), 1) << "one steady beam takes the cow in one go";
      EXPECT_EQ(g.cow->Drops(), 0);
      // One end, and the run goes on to its transition once, however the beam swings after.
      int loads = 0;
      std::string was = "Level29";
      for (int i = 0; i < 240 && was == "Level29"; ++i) {
        g.h.Key(engine::Keys::D, i % 40 < 20);
        g.h.Step();
        const std::string now = engine::Engine::Get().ActiveSceneName();
        loads += now != was && now == BaseController::CutSceneTutorialTransitionName;
        was = now;
      }
      EXPECT_EQ(loads, 1);
      EXPECT_EQ(std::count_if(g.h.Events().begin(), g.h.Events().end(),
                              [](const std::string& e) { return e.rfind("finished with ", 0) == 0; }),
                1);
    }
  }
}

TEST(Level29Play, NothingButTheCowInTheShipEndsIt) {
  // Idle, swinging the other way, or sweeping the sky: the mini-game plays on.
  for (Steer how : {Steer::Keys, Steer::Gyroscope}) {
    SCOPED_TRACE(Name(how));
    Game g(3, true);
    EXPECT_FALSE(g.h.StepUntilFinished(20));
    ASSERT_TRUE(g.SwingTo(how, -60));
    EXPECT_FALSE(g.h.StepUntilFinished(20));
    for (int i = 0; i < 30 * 60 && !g.h.Outcome(); ++i) {
      // Round and round to the right, never holding still over the cow.
      g.Turn(how, -1);
    }
    EXPECT_FALSE(g.h.Outcome().has_value());
    EXPECT_FALSE(g.cow->_isFinish);
    EXPECT_GT(g.cow->Lifts(), 0) << "the sweeping beam should have brushed the cow";
    EXPECT_EQ(g.cow->Lifts(), g.cow->Drops()) << "every brush let the cow fall again";
  }
}

TEST(Level29Play, AloneItReplaysItselfAfterTheWin) {
  Game g(4, true, std::nullopt);
  ASSERT_TRUE(g.CatchTheCow(Steer::Keys));
  EXPECT_EQ(g.h.Outcome(), true);
  g.h.StepSeconds(4);
  EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Level29");
  auto* fresh = engine::FindObjectOfType<Cow29Controller>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->_isFinish);
}

TEST(Level29Play, ASteadyBeamBringsTheCowInWheneverInTheHoverItIsTaken) {
  // The saucer breathes and hovers, and the beam narrows as it rises: taken at any moment of
  // that (every half second over the first hover and more), with the beam's axis off the cow
  // either way, a cow under a beam held still reaches the ship without a drop.
  for (int step = 0; step < 16; ++step) {
    for (float offset : {-8.f, 8.f}) {
      const float wait = 0.5f * step;
      SCOPED_TRACE("taken after " + std::to_string(wait) + " s, " + std::to_string(offset) + " degrees off");
      Game g(100 + step);
      g.h.StepSeconds(wait);
      ASSERT_TRUE(g.SwingTo(Steer::Keys, g.AngleToCow() + offset, 3));
      ASSERT_TRUE(g.h.StepUntilFinished(8)) << g.cow->Drops() << " drops";
      EXPECT_EQ(g.h.Outcome(), true);
      EXPECT_EQ(g.cow->Drops(), 0);
    }
  }
}

}  // namespace
