// The draws of "Swallow apples, avoid poisons" over many seeds: balls per volley, the poison
// chance of the first volley and of later ones, the arcs, the kinds of ball and the jitter.
#include <cmath>
#include <map>
#include <set>

#include "level42_fixture.h"

using namespace l42;

TEST(Level42Draws, BallsPerVolleyCoverTheirRangeForEachVariant) {
  struct Case {
    const char* variant;
    int from, to;  // [from, to)
  } cases[] = {{"Easy", 7, 10}, {"Medium", 8, 10}, {"Hard", 12, 15}, {"Special", 6, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
      Game g(c.variant, seed);
      // The count is read before the first volley adds to it (only the record run does).
      const int balls = g.dog->BallsMade();
      EXPECT_GE(balls, c.from);
      EXPECT_LT(balls, c.to);
      seen.insert(balls);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.to - c.from);
  }
}

TEST(Level42Draws, ThePoisonChanceIsAThirdOrSoFirstAndUpToSixTenthsLater) {
  float firstLow = 1, firstHigh = 0, laterLow = 1, laterHigh = 0;
  Game g("Special", 4);
  for (int i = 0; i < 400; ++i) {
    g.dog->_currentLoopCount = 0;
    g.dog->GenerateNewBallProbability();
    firstLow = std::min(firstLow, g.dog->_ballProbability);
    firstHigh = std::max(firstHigh, g.dog->_ballProbability);
    g.dog->_currentLoopCount = 1 + i % 5;
    g.dog->GenerateNewBallProbability();
    laterLow = std::min(laterLow, g.dog->_ballProbability);
    laterHigh = std::max(laterHigh, g.dog->_ballProbability);
  }
  EXPECT_GE(firstLow, 0.3f);
  EXPECT_LE(firstHigh, 0.4f);
  EXPECT_LT(firstLow, 0.31f);
  EXPECT_GT(firstHigh, 0.39f);
  EXPECT_GE(laterLow, 0.3f);
  EXPECT_LE(laterHigh, 0.6f);
  EXPECT_LT(laterLow, 0.32f);
  EXPECT_GT(laterHigh, 0.58f);
}

TEST(Level42Draws, EveryArcAndBothKindsComeAndPoisonsComeAboutAsOftenAsDrawn) {
  std::map<int, int> arcs;
  int poisons = 0, balls = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Game g("Hard", seed);
    for (Ball42Controller* b : engine::FindObjectsOfType<Ball42Controller>()) {
      if (!b->sceneObject().ActiveInHierarchy()) continue;
      ++arcs[b->Direction];
      poisons += b->IsPoison;
      ++balls;
    }
  }
  EXPECT_EQ(arcs.size(), 3u);
  for (int d : {1, 2, 3}) EXPECT_GT(arcs[d], balls / 5) << "arc " << d;
  // Poison chance [0.3, 0.4] for the first volley.
  EXPECT_NEAR(static_cast<double>(poisons) / balls, 0.35, 0.06);
}

TEST(Level42Draws, ArrivalsJitterByAQuarterOfTheSpacingBothWays) {
  Game g("Easy", 3);
  float low = 1, high = -1;
  for (int i = 0; i < 400; ++i) {
    const float j = g.dog->AdditionalRandomTime();
    low = std::min(low, j);
    high = std::max(high, j);
  }
  const float quarter = 0.25f * 0.66f;
  EXPECT_GE(low, -quarter - 1e-5f);
  EXPECT_LE(high, quarter + 1e-5f);
  EXPECT_LT(low, -0.9f * quarter);
  EXPECT_GT(high, 0.9f * quarter);
}
