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

// The maxima are exclusive: for Easy the smaller herd stays below 7 and the difference below 3, so
// no herd exceeds 6 + 2 = 8. The difference's minimum is inclusive.
struct Bounds {
  const char* variant;
  int min1, max1, minDifference, maxDifference;
};
const Bounds kBounds[] = {{"Easy", 3, 7, 0, 3},   {"Medium", 6, 12, 0, 4}, {"Hard1", 9, 13, 0, 3},
                          {"Hard2", 7, 12, 0, 2}, {"Hard3", 12, 16, 2, 4}, {"Special", 12, 27, 0, 2}};

}  // namespace

TEST(Level35Draws, HerdSizesCoverEveryAllowedDifferenceAndEqualOnlyWhereAllowed) {
  for (const Bounds& b : kBounds) {
    // Seeding again for each variant makes its 6000 draws repeatable, so the statistical
    // tolerances below either always hold or always fail for the same code.
    engine::Random().Seed(99);
    std::set<int> smaller, differences;
    int equal = 0, leftBigger = 0, rightBigger = 0;
    const int games = 6000;
    for (int i = 0; i < games; ++i) {
      // A fresh copy for every draw: whatever the call did to its argument could not carry over
      // into the next game.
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
    // Ties leave enough room for this: Special expects about 1000 equal games, so some 2500 for
    // each side against a floor of 1500.
    EXPECT_GT(leftBigger, games / 4) << b.variant;
    EXPECT_GT(rightBigger, games / 4) << b.variant;
    if (b.minDifference > 0) {
      EXPECT_EQ(equal, 0) << b.variant;
    } else {
      // A third of the games keep 0 possible, and then 0 is one difference among maxDifference.
      double expected = games / 3.0 / b.maxDifference;
      // For a maxDifference of 2 that is 6000 / 3 / 2 = 1000 ties, give or take 250; for 4 it is
      // 500, give or take 125.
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
      float left = g.level->GetBorderLeft()->transform().Position().x;
      float right = g.level->GetBorderRight()->transform().Position().x;
      float top = g.level->GetBorderTop()->transform().Position().y;
      float bottom = g.level->GetBorderBottom()->transform().Position().y;
      float midL = g.level->MiddleLeftBorder->transform().Position().x;
      float midR = g.level->MiddleRightBorder->transform().Position().x;
      const float step = 0.1f;  // one frame of walking (or of a nudge) since they were placed
      for (auto& u : g.level->_lefts) {
        Vec3 p = u->transform().Position();
        EXPECT_GE(p.x, left + 1 - step);
        EXPECT_LE(p.x, midL - 0.5f + step);
        EXPECT_GE(p.y, bottom + 1 - step);
        EXPECT_LE(p.y, top - 0.5f + step);
        EXPECT_EQ(u->Position, Level35Controller::Position::Left);
        EXPECT_EQ(u->moveSpeed, 2);
      }
      // The margins are not a mirror image of the left herd's: here 0.5 from the outer edge and 1
      // below the top, there 1 and 0.5.
      for (auto& u : g.level->_rights) {
        Vec3 p = u->transform().Position();
        EXPECT_GE(p.x, midR + 0.5f - step);
        EXPECT_LE(p.x, right - 0.5f + step);
        EXPECT_GE(p.y, bottom + 1 - step);
        EXPECT_LE(p.y, top - 1 + step);
        EXPECT_EQ(u->Position, Level35Controller::Position::Right);
      }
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
    // Called directly with no step in between, so the state checked is that of exactly one draw.
    u->UpdateNewDirection(true);
    if (!u->_isMoving) {
      ++stops;
      EXPECT_EQ(u->_timeDirection, 1);
      EXPECT_EQ(u->_directionX, 0);
      EXPECT_EQ(u->_directionY, 0);
      // A pause has a zero heading, whose length of 0 would spoil the divisions below.
      continue;
    }
    ASSERT_GE(u->_timeDirection, 1.5f);
    ASSERT_LE(u->_timeDirection, 5);
    ASSERT_NEAR(std::abs(u->_directionX) + std::abs(u->_directionY), 1, 1e-4);
    // Facing the heading: its up points where it goes.
    Vec3 up = u->transform().Up();
    // The heading's parts add up to 1 in size, but its length varies: (0.25, -0.75) is 0.79 long,
    // so up should be about (0.32, -0.95).
    float len = std::hypot(u->_directionX, u->_directionY);
    ASSERT_NEAR(up.x, u->_directionX / len, 1e-3);
    ASSERT_NEAR(up.y, u->_directionY / len, 1e-3);
    // Right adds 1 and up adds 2, so a heading down and to the right counts in quadrant 1.
    quadrants[(u->_directionX > 0) + 2 * (u->_directionY > 0)]++;
  }
  EXPECT_NEAR(stops, draws / 10, draws / 40);
  // About 4500 draws move, some 1125 to a quadrant, against a floor of 833.
  for (int q : quadrants) EXPECT_GT(q, draws / 6);
}

TEST(Level35Draws, BumpsTurnAUnitAwayInTheDrawnWays) {
  Game g("Special", 6);
  Unit35Controller* u = g.level->_lefts.front().Get();
  const engine::Collision2D bump{};
  const int draws = 4000;

  // A wall: three times in four the heading swings mostly sideways, otherwise it reverses.
  int sideways = 0, reversed = 0, toLeft = 0;
  for (int i = 0; i < draws; ++i) {
    u->_directionX = 0.25f;
    u->_directionY = -0.75f;
    u->CollisionLimitationLayer(bump);
    // A sideways swing leaves x near 75 either way beside an unchanged y of -0.75, about a hundred
    // to one; a reversal keeps x at 0.25 in size, so the two cannot be confused.
    if (std::abs(std::abs(u->_directionX) - 75) < 1) {
      ++sideways;
      toLeft += u->_directionX < 0;
      EXPECT_FLOAT_EQ(u->_directionY, -0.75f);
    } else {
      ASSERT_FLOAT_EQ(u->_directionX, -0.25f);
      ASSERT_FLOAT_EQ(u->_directionY, 0.75f);
      ++reversed;
    }
    ASSERT_TRUE(u->_isMoving);
    Vec3 up = u->transform().Up();
    // Only the sign of the dot product matters, so the heading needs no normalising: positive
    // means within 90 degrees of it.
    ASSERT_GT(up.x * u->_directionX + up.y * u->_directionY, 0) << "faces its new heading at once";
  }
  EXPECT_NEAR(sideways, draws * 3 / 4, draws / 25);
  EXPECT_NEAR(toLeft, sideways / 2, draws / 25);

  // A neighbour: a quarter of the bumps reverse and turn, three in eight draw a new heading,
  // the rest change nothing.
  int turned = 0, unchanged = 0, other = 0;
  for (int i = 0; i < draws; ++i) {
    u->_directionX = 0.25f;
    u->_directionY = -0.75f;
    u->_isMoving = true;
    // 0.5 is a marker no draw produces, since a pause lasts 1 and a heading at least 1.5; finding
    // it still there proves nothing was redrawn.
    u->_timeDirection = 0.5f;
    u->CollisionObjectLayer(bump);
    // Exact comparison works here: 0.25 and 0.75 have exact float values, and changing sign loses
    // nothing.
    if (u->_directionX == -0.25f && u->_directionY == 0.75f) {
      ++turned;
      EXPECT_FALSE(u->_isMoving) << "stops to turn";
    } else if (u->_directionX == 0.25f && u->_directionY == -0.75f && u->_timeDirection == 0.5f) {
      ++unchanged;
    } else {
      ++other;
      EXPECT_TRUE(u->_timeDirection == 1 || u->_timeDirection >= 1.5f);
    }
  }
  // Of 4000 bumps that is 1000 turned, 1500 unchanged and 1500 redrawn, each within 160.
  EXPECT_NEAR(turned, draws / 4, draws / 25);
  EXPECT_NEAR(unchanged, draws * 3 / 8, draws / 25);
  EXPECT_NEAR(other, draws * 3 / 8, draws / 25);
}
