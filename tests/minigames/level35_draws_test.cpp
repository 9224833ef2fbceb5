// The random draws of "Balance?" over many seeds: the herds' sizes per variant, the units'
// headings and pauses, where they start.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/core/random.h"
#include "level35_fixture.h"

using namespace l35;

namespace {

struct Bounds {
  const char* variant;
  int min1, max1, minDifference, maxDifference;
};
const Bounds kBounds[] = {{"Easy", 3, 7, 0, 3},   {"Medium", 6, 12, 0, 4}, {"Hard1", 9, 13, 0, 3},
                          {"Hard2", 7, 12, 0, 2}, {"Hard3", 12, 16, 2, 4}, {"Special", 12, 27, 0, 2}};

}  // namespace

TEST(Level35Draws, HerdSizesCoverEveryAllowedDifferenceAndEqualOnlyWhereAllowed) {
  for (const Bounds& b : kBounds) {
    engine::Random().Seed(99);
    std::set<int> smaller, differences;
    int equal = 0, leftBigger = 0, rightBigger = 0;
    const int games = 6000;
    for (int i = 0; i < games; ++i) {
      int minDifference = b.minDifference;
      Level35Controller::Counts c = Level35Controller::DrawCounts(b.min1, b.max1, minDifference, b.maxDifference);
      int lo = std::min(c.left, c.right), d = std::abs(c.left - c.right);
      ASSERT_GE(lo, 1) << b.variant;
      ASSERT_LE(std::max(c.left, c.right), b.max1 - 1 + b.maxDifference - 1) << b.variant;
      ASSERT_LT(d, b.maxDifference) << b.variant;
      ASSERT_GE(d, b.minDifference) << b.variant;
      differences.insert(d);
      smaller.insert(lo);
      equal += d == 0;
      leftBigger += c.left > c.right;
      rightBigger += c.left < c.right;
    }
    for (int d = b.minDifference; d < b.maxDifference; ++d) EXPECT_TRUE(differences.count(d)) << b.variant << " " << d;
    EXPECT_GT(leftBigger, games / 4) << b.variant;
    EXPECT_GT(rightBigger, games / 4) << b.variant;
    if (b.minDifference > 0) {
      EXPECT_EQ(equal, 0) << b.variant;
    } else {
      // A third of the games keep 0 possible, and then 0 is one difference among maxDifference.
      double expected = games / 3.0 / b.maxDifference;
      EXPECT_NEAR(equal, expected, expected * 0.25) << b.variant;
    }
  }
}

TEST(Level35Draws, TheSceneBuildsTheDrawnHerdsEachInItsHalf) {
  for (const Bounds& b : kBounds) {
    std::set<int> lefts;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      Game g(b.variant, seed);
      EXPECT_EQ(g.level->Min1, b.min1);
      EXPECT_EQ(g.level->Max1, b.max1);
      EXPECT_EQ(static_cast<int>(engine::FindObjectsOfType<Unit35Controller>().size()),
                g.level->_left + g.level->_right);
      float midL = g.level->MiddleLeftBorder->transform().Position().x;
      for (auto& u : g.level->_lefts) {
        EXPECT_LE(u->transform().Position().x, midL - 0.5f + 0.1f);
        EXPECT_EQ(u->Position, Level35Controller::Position::Left);
        EXPECT_EQ(u->moveSpeed, 2);
      }
      for (auto& u : g.level->_rights) EXPECT_EQ(u->Position, Level35Controller::Position::Right);
      lefts.insert(g.level->_left);
    }
    EXPECT_GT(lefts.size(), 1u) << b.variant;
  }
}

TEST(Level35Draws, UnitsPauseOneTimeInTenAndOtherwiseHeadAnywhere) {
  Game g("Special", 4);
  Unit35Controller* u = g.level->_lefts.front().Get();
  int stops = 0, quadrants[4] = {};
  const int draws = 5000;
  for (int i = 0; i < draws; ++i) {
    u->UpdateNewDirection(true);
    if (!u->_isMoving) {
      ++stops;
      EXPECT_EQ(u->_timeDirection, 1);
      EXPECT_EQ(u->_directionX, 0);
      EXPECT_EQ(u->_directionY, 0);
      continue;
    }
    ASSERT_GE(u->_timeDirection, 1.5f);
    ASSERT_LE(u->_timeDirection, 5);
    ASSERT_NEAR(std::abs(u->_directionX) + std::abs(u->_directionY), 1, 1e-4);
    // Facing the heading: its up points where it goes.
    Vec3 up = u->transform().Up();
    float len = std::hypot(u->_directionX, u->_directionY);
    ASSERT_NEAR(up.x, u->_directionX / len, 1e-3);
    ASSERT_NEAR(up.y, u->_directionY / len, 1e-3);
    quadrants[(u->_directionX > 0) + 2 * (u->_directionY > 0)]++;
  }
  EXPECT_NEAR(stops, draws / 10, draws / 40);
  for (int q : quadrants) EXPECT_GT(q, draws / 6);
}
