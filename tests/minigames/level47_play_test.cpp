// "Avoid obstacles, get the stars" played to its end: won by a player who keeps the ball off
// the spikes and brings the stars to it, however the ring is turned; lost by one who turns a
// spike into its way; never ended by a player who does nothing. Each outcome reaches the world
// run once.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "level47_fixture.h"

using namespace l47;

namespace {

int Finishes(const Game& g) {
  return static_cast<int>(std::count_if(g.h.Events().begin(), g.h.Events().end(),
                                        [](const std::string& e) { return e.rfind("finished with ", 0) == 0; }));
}

TEST(Level47Play, AGoodPlayerFillsEveryCounterWhateverTurnsTheRing) {
  for (const steering::SteerCase& c : steering::kSteering) {
    for (uint64_t seed : {1, 2, 3}) {
      SCOPED_TRACE(std::string(Name(c.how)) + (c.gyroscope ? " (gyroscope)" : "") + ", seed " + std::to_string(seed));
      Game g(seed, c.gyroscope);
      ASSERT_EQ(g.ring->HasGyroscope, c.gyroscope);
      ASSERT_TRUE(g.PlayWell(c.how, 90));
      EXPECT_EQ(g.h.Outcome(), true);
      EXPECT_EQ(Finishes(g), 1);
      EXPECT_EQ(g.level->GetCompletedCount(), level47::kStarsToWin);
      // The first star was the scene's; each later one came at a bounce after a catch.
      EXPECT_EQ(static_cast<int>(g.level->StarsMade().size()), level47::kStarsToWin - 1);
      EXPECT_GT(g.level->Rearrangements(), 0);
      ASSERT_NE(g.h.Run(), nullptr);
      EXPECT_EQ(g.h.Run()->LatestResult, true);
    }
  }
}

TEST(Level47Play, TurningASpikeIntoTheBallsWayLoses) {
  for (const steering::SteerCase& c : steering::kSteering) {
    SCOPED_TRACE(std::string(Name(c.how)) + (c.gyroscope ? " (gyroscope)" : ""));
    Game g(4, c.gyroscope);
    g.player.how = c.how;
    // The nearest shown spike to the rim the ball heads for, and the ring turned to put it there.
    ASSERT_TRUE(g.Play(
        [&] {
          const float contact = g.ball->_moveLeft ? 180.0f : 0.0f;
          float best = 1e9f, target = g.ring->_currentAngle;
          for (auto& s : g.ring->Spikes) {
            if (!s || !s->Harmful()) continue;
            const float miss = DeltaDegrees(SlotDegrees(*s) + g.ring->_currentAngle, contact);
            if (c.how == Steer::Accelerometer && std::abs(g.ring->_currentAngle + miss) > kTiltReach) continue;
            if (std::abs(miss) < std::abs(best)) best = miss, target = g.ring->_currentAngle + miss;
          }
          g.player.Turn(g.h.App(), *g.ring, target);
        },
        20));
    EXPECT_EQ(g.h.Outcome(), false);
    EXPECT_EQ(Finishes(g), 1);
    ASSERT_NE(g.h.Run(), nullptr);
    EXPECT_EQ(g.h.Run()->LatestResult, false);
    // Where it was lost the ball stays: the last picture shows the spike.
    const Vec3 at = g.ball->transform().Position();
    g.Frame(60);
    EXPECT_EQ(g.ball->transform().Position().x, at.x);
  }
}

TEST(Level47Play, APlayerWhoDoesNothingNeverEndsItAndTheSpikesStayAsTheSceneHasThem) {
  Game g(1);
  g.Frame();
  const std::vector<int> shown = g.ShownSlots();
  EXPECT_EQ(shown.size(), 8u);
  EXPECT_FALSE(g.Play([] {}, 60)) << "no time limit, and bare rim where the ball bounces";
  EXPECT_GE(g.ball->Bounces(), 20);
  EXPECT_EQ(g.ShownSlots(), shown) << "no star caught: no rearrangement";
  EXPECT_EQ(g.level->Rearrangements(), 0);
  EXPECT_EQ(g.level->GetCompletedCount(), 0);
  EXPECT_TRUE(g.level->StarsMade().empty());
}

}  // namespace
