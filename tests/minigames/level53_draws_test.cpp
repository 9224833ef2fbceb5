// The random draws of "Memorize!" over many seeds: the counts of each kind per variant, the
// kind asked, where the animals start, their headings, pauses and turns at bumps.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/random.h"
#include "engine/physics/collision2d.h"
#include "level53_fixture.h"

using namespace l53;

namespace {

// Both ends of each range can be drawn.
struct Bounds {
  const char* variant;
  int minCat, maxCat, minDog, maxDog, minElephant, maxElephant;
};
const Bounds kBounds[] = {{"Easy", 2, 6, 2, 6, 3, 7},
                          {"Easy2", 3, 7, 2, 6, 2, 6},
                          {"Medium", 3, 7, 2, 7, 3, 7},
                          {"Hard", 3, 9, 3, 9, 3, 9}};

}  // namespace

TEST(Level53Draws, EachKindsCountCoversItsBoundsBothIncludedAndTheAnimalsStartInTheWalkingArea) {
  for (const Bounds& b : kBounds) {
    SCOPED_TRACE(b.variant);
    std::set<int> cats, dogs, elephants;
    float lowest = 1e9f, highest = -1e9f;
    int asked[3] = {};
    // Enough games for every count in the widest range, 3 to 9, to turn up in each kind.
    const int games = 60;
    for (uint64_t seed = 1; seed <= games; ++seed) {
      // Animals that neither walk nor push each other stay where they were put.
      Game g(Game::Options(b.variant, seed, 1280, 720, false).WithSetup([](engine::Engine& e) {
        // Replaces the three animals with bare objects that have no walking or collision parts, so
        // the positions read below are the ones drawn at the start.
        for (const char* kind : {"Cat", "Dog", "Elephant"})
          e.RegisterTemplate(std::string("Levels/Level53/") + kind, [kind] { return engine::CreateObject(kind); });
      }));
      auto* l = g.level.Get();
      ASSERT_GE(l->catsCount, b.minCat);
      ASSERT_LE(l->catsCount, b.maxCat);
      ASSERT_GE(l->dogsCount, b.minDog);
      ASSERT_LE(l->dogsCount, b.maxDog);
      ASSERT_GE(l->elephantsCount, b.minElephant);
      ASSERT_LE(l->elephantsCount, b.maxElephant);
      // The lists must hold as many animals as the drawn counts say.
      ASSERT_EQ(static_cast<int>(l->_cats.size()), l->catsCount);
      ASSERT_EQ(static_cast<int>(l->_dogs.size()), l->dogsCount);
      ASSERT_EQ(static_cast<int>(l->_elephants.size()), l->elephantsCount);
      cats.insert(l->catsCount);
      dogs.insert(l->dogsCount);
      elephants.insert(l->elephantsCount);
      asked[static_cast<int>(l->_correctKind)]++;

      const float left = l->GetBorderLeft()->transform().Position().x;
      const float right = l->GetBorderRight()->transform().Position().x;
      const float bottom = l->GetBorderBottom()->transform().Position().y;
      const float top = l->Top->transform().Position().y;
      for (SceneObject* a : g.Animals()) {
        const Vec3 p = a->transform().Position();
        EXPECT_GE(p.x, left + 1);
        EXPECT_LE(p.x, right - 1);
        EXPECT_GE(p.y, bottom + 1);
        EXPECT_LE(p.y, top - 2);
        // Measured from the edges of the area rather than in world coordinates, since the borders
        // are read anew in each game. The lower gap should come close to 0 from above and the
        // upper one from below.
        lowest = std::min(lowest, p.y - (bottom + 1));
        highest = std::max(highest, p.y - (top - 2));
      }
    }
    // With the range already asserted, the number of distinct values proves that none was missed:
    // 2 to 6 needs five of them.
    EXPECT_EQ(cats.size(), static_cast<size_t>(b.maxCat - b.minCat + 1));
    EXPECT_EQ(dogs.size(), static_cast<size_t>(b.maxDog - b.minDog + 1));
    EXPECT_EQ(elephants.size(), static_cast<size_t>(b.maxElephant - b.minElephant + 1));
    // More than 10 of the 60 games for each kind, where an even draw would give about 20.
    for (int k : asked) EXPECT_GT(k, games / 6) << "every kind is asked";
    EXPECT_LT(lowest, 0.1f) << "from the foot of the walking area";
    EXPECT_GT(highest, -0.1f) << "to two below its top";
  }
}

TEST(Level53Draws, AnimalsPauseOneTimeInTenAndOtherwiseHeadAnywhereForThreeToSevenSeconds) {
  Game g("Hard", 4);
  Walk53Controller* w = g.level->_dogs.front()->GetComponent<Walk53Controller>();
  int stops = 0, quadrants[4] = {};
  float shortest = 10, longest = 0;
  const int draws = 5000;
  for (int i = 0; i < draws; ++i) {
    // Called directly, so thousands of draws need no game time.
    w->UpdateNewDirection(true);
    if (!w->_isMoving) {
      ++stops;
      // A pause lasts one second and clears the heading.
      ASSERT_EQ(w->_timeDirection, 1);
      ASSERT_EQ(w->_directionX, 0);
      ASSERT_EQ(w->_directionY, 0);
      continue;
    }
    ASSERT_GE(w->_timeDirection, 3);
    ASSERT_LE(w->_timeDirection, 7);
    shortest = std::min(shortest, w->_timeDirection);
    longest = std::max(longest, w->_timeDirection);
    // The two parts add up to 1 in size, so a heading such as 0.25, -0.75 is valid although its
    // length is not 1.
    ASSERT_NEAR(std::abs(w->_directionX) + std::abs(w->_directionY), 1, 1e-4);
    quadrants[(w->_directionX > 0) + 2 * (w->_directionY > 0)]++;
  }
  // About 500 of the 5000 draws, within 125.
  EXPECT_NEAR(stops, draws / 10, draws / 40);
  // The roughly 4500 moving draws give about 1125 to a quadrant; each must pass 833.
  for (int q : quadrants) EXPECT_GT(q, draws / 6);
  EXPECT_LT(shortest, 3.05f);
  EXPECT_GT(longest, 6.95f);
}

TEST(Level53Draws, BumpsTurnAnAnimalInTheDrawnWaysAndShortenItsMind) {
  Game g("Hard", 6);
  Walk53Controller* w = g.level->_cats.front()->GetComponent<Walk53Controller>();
  // An empty contact: the handlers are called by hand, without a real collision.
  const engine::Collision2D bump{};
  const int draws = 4000;

  // A wall: three times in four the heading swings mostly sideways, otherwise it reverses;
  // it faces the new heading at once either way.
  int sideways = 0, toLeft = 0;
  for (int i = 0; i < draws; ++i) {
    // Reset on each pass, because the handler overwrites the heading and the time left.
    w->_directionX = 0.25f;
    w->_directionY = -0.75f;
    w->_timeDirection = 3;
    w->CollisionLimitationLayer(bump);
    ASSERT_NEAR(w->_timeDirection, 2, 1e-5);
    // The two outcomes are told apart by size: a swing leaves x near 75 or -75 and y untouched,
    // while a reversal flips both signs and keeps the sizes.
    if (std::abs(std::abs(w->_directionX) - 75) < 1) {
      ++sideways;
      toLeft += w->_directionX < 0;
      ASSERT_FLOAT_EQ(w->_directionY, -0.75f);
    } else {
      ASSERT_FLOAT_EQ(w->_directionX, -0.25f);
      ASSERT_FLOAT_EQ(w->_directionY, 0.75f);
    }
    ASSERT_TRUE(w->_isMoving);
    const Vec3 up = w->transform().Up();
    // A positive dot product means that the animal's up direction is within 90 degrees of its
    // heading.
    ASSERT_GT(up.x * w->_directionX + up.y * w->_directionY, 0) << "faces its new heading";
  }
  // About 3000 of 4000, within 160.
  EXPECT_NEAR(sideways, draws * 3 / 4, draws / 25);
  EXPECT_NEAR(toLeft, sideways / 2, sideways / 12);

  // Another animal: one time in four it turns back slowly; otherwise half the time it picks a
  // new heading, half the time it walks on.
  int reversed = 0, renewed = 0, kept = 0;
  for (int i = 0; i < draws; ++i) {
    w->_directionX = 0.5f;
    w->_directionY = 0.5f;
    // A reversal clears this flag, so it is set again before each bump.
    w->_isMoving = true;
    w->_timeDirection = 8;  // never a fresh draw
    w->CollisionObjectLayer(bump);
    // The bump leaves three quarters of the time, so an untouched 8 becomes exactly 6. A fresh
    // draw is at most 7 and ends at 5.25 or less, so 6 marks the animals that kept or reversed
    // their heading.
    if (w->_timeDirection == 6) {
      if (w->_directionX == -0.5f && w->_directionY == -0.5f) {
        ++reversed;
        ASSERT_FALSE(w->_isMoving) << "stops to turn round";
      } else {
        ASSERT_EQ(w->_directionX, 0.5f);
        ++kept;
      }
    } else {
      ++renewed;
      // The lower bound comes from a fresh draw that is a pause of 1 second, the upper from the
      // longest walk of 7.
      ASSERT_GE(w->_timeDirection, 0.75f * 1 - 1e-5f);
      ASSERT_LE(w->_timeDirection, 0.75f * 7 + 1e-5f);
    }
  }
  EXPECT_NEAR(reversed, draws / 4, draws / 25);
  // Half of the three quarters that do not turn back: about 1500 of 4000, as for those that walk
  // on.
  EXPECT_NEAR(renewed, draws * 3 / 8, draws / 25);
  EXPECT_NEAR(kept, draws * 3 / 8, draws / 25);
}
