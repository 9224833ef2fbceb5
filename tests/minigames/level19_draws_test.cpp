// The random draws of "Avoid cars, get the star" over many seeds: each lane's spawn interval, the
// lane that waits a second longer, the lanes' directions, the cars' speeds and kinds, and how
// long a car spins out.
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "level19_fixture.h"

using namespace l19;

namespace {

struct Bounds {
  const char* variant;
  float minInterval, maxInterval, minSpeed, maxSpeed;
};
const Bounds kVariants[] = {{"Medium", 1.4f, 2.9f, 7, 7.8f}, {"Hard", 1.4f, 2.7f, 8, 8.8f}, {"Hard2", 1.4f, 2.9f, 7, 7.8f}};
constexpr int kSeeds = 150;

TEST(Level19Draws, IntervalsAreInRangeAndOneLaneWaitsASecondMore) {
  for (const Bounds& b : kVariants) {
    SCOPED_TRACE(b.variant);
    Game g(b.variant, 1);
    std::set<int> longest;
    float lowest = 99, highest = 0;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
      auto* level = dynamic_cast<Level19Controller*>(g.h.Restart(b.variant, seed));
      ASSERT_NE(level, nullptr);
      EXPECT_FLOAT_EQ(level->MinGeneration, b.minInterval);
      EXPECT_FLOAT_EQ(level->_maxGeneration, b.maxInterval);
      const auto& t = level->_timeGenerations;
      const int top = static_cast<int>(std::max_element(t.begin(), t.end()) - t.begin());
      longest.insert(top);
      for (int i = 0; i < Level19Controller::kLanes; ++i) {
        const float v = t[static_cast<size_t>(i)] - (i == top ? 1.0f : 0.0f);
        EXPECT_GE(v, b.minInterval);
        EXPECT_LE(v, b.maxInterval);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
      }
      // The bonus second went to the longest draw, so it still is the longest by a second.
      for (int i = 0; i < Level19Controller::kLanes; ++i) {
        if (i != top) {
          EXPECT_GE(t[static_cast<size_t>(top)] - t[static_cast<size_t>(i)], 1.0f - 1e-4f);
        }
      }
    }
    EXPECT_EQ(longest.size(), 5u) << "every lane is sometimes the one that waits";
    EXPECT_LT(lowest, b.minInterval + 0.1f);
    EXPECT_GT(highest, b.maxInterval - 0.1f);
  }
}

TEST(Level19Draws, DirectionsComeFromABagOfFiveEachWay) {
  Game g("Medium", 1);
  std::map<int, int> rightCounts;  // lanes entering from the right -> games
  std::array<int, 5> fromRight{};
  // All five one way is one game in 252.
  constexpr int kGames = 2000;
  for (uint64_t seed = 1; seed <= kGames; ++seed) {
    auto* level = dynamic_cast<Level19Controller*>(g.h.Restart("Medium", seed));
    int n = 0;
    for (int i = 0; i < 5; ++i) {
      n += level->_directions[static_cast<size_t>(i)];
      fromRight[static_cast<size_t>(i)] += level->_directions[static_cast<size_t>(i)];
    }
    ++rightCounts[n];
  }
  // Five draws from five of each: anything from none to all five one way.
  for (int n = 0; n <= 5; ++n) EXPECT_GT(rightCounts[n], 0) << n << " lanes from the right";
  for (int lane : fromRight) {
    EXPECT_GT(lane, kGames * 2 / 5);
    EXPECT_LT(lane, kGames * 3 / 5);
  }
}

TEST(Level19Draws, SpeedsAndCarsAndNewIntervalsAreDrawnInRange) {
  for (const Bounds& b : kVariants) {
    SCOPED_TRACE(b.variant);
    Game g(b.variant, 9);
    std::set<std::string> kinds;
    float slow = 99, fast = 0, shortest = 99, longest = 0;
    for (int n = 1; n <= 400; ++n) {
      const int lane = n % Level19Controller::kLanes;
      g.level->TimeRoads[static_cast<size_t>(lane)] = 99;
      const size_t before = g.level->Vehicles().size();
      g.level->HandleRoad(lane);
      ASSERT_EQ(g.level->Vehicles().size(), before + 1);
      Car19Controller* v = g.level->Vehicles().back().Get();
      slow = std::min(slow, v->moveSpeed);
      fast = std::max(fast, v->moveSpeed);
      const float next = g.level->_timeGenerations[static_cast<size_t>(lane)];
      shortest = std::min(shortest, next);
      longest = std::max(longest, next);
      if (!v->IsStar) kinds.insert(v->sceneObject().GetComponent<engine::SpriteRenderer>()->GetSprite()->name);
      engine::Destroy(&v->sceneObject());
      if (n % 20 == 0) g.h.Step();
    }
    EXPECT_GE(slow, b.minSpeed);
    EXPECT_LE(fast, b.maxSpeed);
    EXPECT_LT(slow, b.minSpeed + 0.05f);
    EXPECT_GT(fast, b.maxSpeed - 0.05f);
    EXPECT_GE(shortest, b.minInterval);
    EXPECT_LE(longest, b.maxInterval);
    EXPECT_LT(shortest, b.minInterval + 0.05f);
    EXPECT_GT(longest, b.maxInterval - 0.05f);
    EXPECT_EQ(kinds.size(), g.level->Cars.size()) << "every car comes up";
  }
}

TEST(Level19Draws, ASpinOutLastsBetweenSixAndTwelveTenthsOfASecond) {
  float shortest = 99, longest = 0;
  for (uint64_t seed = 1; seed <= 120; ++seed) {
    // A game each: the loss moves the world run on to its next screen.
    Game g("Medium", seed);
    Level19Controller* level = g.level;
    level->TimeRoads[0] = 99;
    level->HandleRoad(0);
    ASSERT_FALSE(level->Vehicles().empty());
    Car19Controller* car = level->Vehicles().back().Get();
    engine::StartRoutine(car, car->HitBanana());
    shortest = std::min(shortest, car->_spinLeft);
    longest = std::max(longest, car->_spinLeft);
  }
  EXPECT_GE(shortest, 0.6f);
  EXPECT_LE(longest, 1.2f);
  EXPECT_LT(shortest, 0.65f);
  EXPECT_GT(longest, 1.15f);
}

}  // namespace
