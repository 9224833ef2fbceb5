// The random draws of "Avoid enemy jets" over many seeds: the formations' heights from the bag
// (seven fixed ones and two drawn in [-2.5, 2.5], none twice in a game), the middle plane's lag
// behind its wings, the gap before the sixth formation, and the planes' animation start times.
#include <algorithm>
#include <map>
#include <set>

#include "engine/render/flipbook.h"
#include "level02_fixture.h"

using namespace l02;

namespace {

const std::set<float> kFixed = {-1.5f, -2, -2.5f, 2, 2.5f, 0, 1.5f};

TEST(Level02Draws, HeightsComeFromTheBagNeverTwiceInAGame) {
  Game g(1);
  std::vector<std::map<float, int>> fixedSeen(5);
  std::vector<int> drawnSeen(5, 0);
  float lowest = 1e9f, highest = -1e9f;
  for (uint64_t seed = 1; seed <= 150; ++seed) {
    g.Restart(seed);
    const auto& formations = g.level->Formations();
    ASSERT_EQ(formations.size(), 5u);
    std::set<float> heights;
    for (int k = 0; k < 5; ++k) {
      const float y = formations[k].y;
      heights.insert(y);
      ASSERT_GE(y, -2.5f);
      ASSERT_LE(y, 2.5f);
      if (kFixed.count(y)) {
        ++fixedSeen[k][y];
      } else {
        ++drawnSeen[k];
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
      }
    }
    EXPECT_EQ(heights.size(), 5u) << "seed " << seed;
  }
  // Every fixed height comes at every place; the two drawn ones about 2 times in 9, and they
  // spread over the whole range.
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(fixedSeen[k].size(), kFixed.size());
    EXPECT_NEAR(drawnSeen[k], 150 * 2 / 9, 16);
  }
  EXPECT_LT(lowest, -2);
  EXPECT_GT(highest, 2);
}

TEST(Level02Draws, TheMiddlePlaneLagsUpToHalfAUnitAndTheSixthComes12To13Behind) {
  Game g(1);
  float minLag = 1, maxLag = 0, minGap = 20, maxGap = 0;
  int lowHalf = 0, highHalf = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    g.Restart(seed);
    const auto& planes = g.level->GetObstacles();
    for (int k = 0; k < 5; ++k) {
      const float lag = planes[3 * k + 1]->transform().Position().x - planes[3 * k]->transform().Position().x;
      ASSERT_GE(lag, 0);
      ASSERT_LE(lag, 0.5f + 1e-4f);
      minLag = std::min(minLag, lag);
      maxLag = std::max(maxLag, lag);
      ++(lag < 0.25f ? lowHalf : highHalf);
    }
    g.plane->Collider->SetEnabled(false);
    float fifth = 0;
    for (int f = 0; f < 15 * 60 && g.level->_currentGeneration < 6; ++f) {
      fifth = g.level->_latestEnemyPlane->transform().Position().x;
      g.Frame();
    }
    ASSERT_EQ(g.level->_currentGeneration, 6) << "seed " << seed;
    // From the fifth's lowest plane as it stood when the sixth was made.
    const float gap = g.level->Formations()[5].x - fifth;
    minGap = std::min(minGap, gap);
    maxGap = std::max(maxGap, gap);
  }
  EXPECT_LT(minLag, 0.05f);
  EXPECT_GT(maxLag, 0.45f);
  EXPECT_GT(lowHalf, 50);
  EXPECT_GT(highHalf, 50);
  EXPECT_GE(minGap, 12 - 0.05f);
  EXPECT_LE(maxGap, 13 + 0.05f);
  EXPECT_LT(minGap, 12.2f);
  EXPECT_GT(maxGap, 12.8f);
}

TEST(Level02Draws, EachPlanesPropellerStartsSomewhereInItsFirstSecond) {
  Game g(1);
  float lowest = 1, highest = 0;
  int early = 0, late = 0, inStep = 0;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    g.Restart(seed);
    const auto& planes = g.level->GetObstacles();
    for (int k = 0; k < 5; ++k) {
      float t[3];
      for (int j = 0; j < 3; ++j) {
        auto* anim = planes[3 * k + j]->GetComponent<engine::FlipbookAnimation>();
        ASSERT_NE(anim, nullptr);
        t[j] = anim->startTime;
        ASSERT_GE(t[j], 0);
        ASSERT_LE(t[j], 1);
        lowest = std::min(lowest, t[j]);
        highest = std::max(highest, t[j]);
        ++(t[j] < 0.5f ? early : late);
      }
      inStep += t[0] == t[1] && t[1] == t[2];
    }
  }
  EXPECT_LT(lowest, 0.05f);
  EXPECT_GT(highest, 0.95f);
  EXPECT_GT(early, 180);
  EXPECT_GT(late, 180);
  EXPECT_EQ(inStep, 0);
}

}  // namespace
