// The random draws of "Avoid obstacles, get the stars" over many seeds: the runs of spikes,
// where the stars come, and the ball's spin at a bounce.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/world.h"
#include "level47_fixture.h"

using namespace l47;

namespace {

TEST(Level47Draws, SpikeRunsAreThreeToFiveRunsOfFourOrFiveFromAnyStartRoundTheRim) {
  std::set<int> runCounts, lengths, starts;
  int overlaps = 0, wraps = 0;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    Game g(seed);
    g.Frame();
    const int n = static_cast<int>(g.ring->Spikes.size());
    ASSERT_EQ(n, level47::kSpikeSlots);
    for (int i = 0; i < 150; ++i) {
      g.level->GetEnabledSpikes();
      const auto& runs = g.level->LastRuns();
      const auto& listed = g.level->_spikesToBeEnabled;
      runCounts.insert(static_cast<int>(runs.size()));
      ASSERT_GE(runs.size(), 3u);
      ASSERT_LE(runs.size(), 5u);
      size_t at = 0;
      std::set<int> slots;
      for (const auto& run : runs) {
        lengths.insert(run.length);
        starts.insert(run.start);
        ASSERT_TRUE(run.length == 4 || run.length == 5) << run.length;
        ASSERT_GE(run.start, 0);
        ASSERT_LT(run.start, n);
        wraps += run.start + run.length > n;
        // The run's spikes, in order round the rim, as listed.
        for (int k = 0; k < run.length; ++k, ++at) {
          ASSERT_LT(at, listed.size());
          EXPECT_EQ(listed[at].Get(), g.ring->Spikes[static_cast<size_t>((run.start + k) % n)].Get());
          slots.insert((run.start + k) % n);
        }
      }
      EXPECT_EQ(at, listed.size());
      overlaps += slots.size() < listed.size();
    }
  }
  EXPECT_EQ(runCounts, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(lengths, (std::set<int>{4, 5}));
  EXPECT_EQ(starts.size(), static_cast<size_t>(level47::kSpikeSlots));
  EXPECT_GT(overlaps, 0);
  EXPECT_GT(wraps, 0) << "a run past the last slot carries on from the first";
}

TEST(Level47Draws, StarsComeAnywhereInsideTheRingClearOfTheSpikesAndTurnWithIt) {
  std::set<int> angles, sectors;
  float nearest = 10, farthest = 0;
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    Game g(seed);
    g.Frame();
    g.ring->_currentAngle = 37;
    g.ring->transform().SetLocalEulerAngles({0, 0, 37});
    for (int i = 0; i < 1000; ++i) {
      engine::SceneObject* star = g.level->InstantiateStar();
      ASSERT_NE(star, nullptr);
      const auto& drawn = g.level->StarsMade().back();
      ASSERT_GE(drawn.angle, 0);
      ASSERT_LT(drawn.angle, 360);
      ASSERT_GE(drawn.distance, Level47Controller::kMinStarDistance);
      ASSERT_LE(drawn.distance, Level47Controller::kMaxStarDistance);
      angles.insert(drawn.angle);
      nearest = std::min(nearest, drawn.distance);
      farthest = std::max(farthest, drawn.distance);
      // Where it was put in the world, the angle taken in radians, and a child of the ring.
      const engine::Vec3 p = star->transform().Position();
      const float a = static_cast<float>(drawn.angle);
      ASSERT_NEAR(p.x, drawn.distance * std::cos(a), 1e-3f);
      ASSERT_NEAR(p.y, drawn.distance * std::sin(a), 1e-3f);
      ASSERT_EQ(star->transform().Parent(), &g.ring->transform());
      // Inside the spikes' tips, whatever turns the ring.
      ASSERT_LT(p.Length() + 0.44f, level47::kRimRadius - level47::kSpikeHeight);
      sectors.insert(static_cast<int>(std::floor((std::atan2(p.y, p.x) * engine::kRad2Deg + 180) / 30)) % 12);
      engine::Destroy(star);
      if (i % 50 == 0) g.Frame();
    }
  }
  EXPECT_EQ(angles.size(), 360u);
  EXPECT_EQ(sectors.size(), 12u) << "every direction";
  EXPECT_LT(nearest, 1.55f);
  EXPECT_GT(farthest, 4.95f);
}

TEST(Level47Draws, EachBounceSpinsTheBallUpTo35DegreesEitherWay) {
  float most = 0, least = 0;
  int bounces = 0;
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    Game g(seed);
    g.Frame();
    float z = g.ball->transform().LocalEulerAngles().z;
    int seen = 0;
    ASSERT_FALSE(g.Play(
        [&] {
          if (g.ball->Bounces() == seen) return;
          // The spin of the bounce before has run its second by now: it stands where it was sent.
          seen = g.ball->Bounces();
          g.Frame(70);
          const float now = g.ball->transform().LocalEulerAngles().z;
          const float d = DeltaDegrees(z, now);
          ASSERT_LE(std::abs(d), Ball47Controller::kSpinDegrees + 0.01f);
          most = std::max(most, d), least = std::min(least, d);
          z = now;
          ++bounces;
        },
        40));
  }
  EXPECT_GE(bounces, 60);
  EXPECT_GT(most, 30);
  EXPECT_LT(least, -30);
}

}  // namespace
