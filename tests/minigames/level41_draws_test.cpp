// The random draws, over many seeds: where each new barrel goes, and where the bird starts.
#include "level41_fixture.h"

#include <set>

#include "engine/core/random.h"

using namespace l41;

namespace {

// GetNextBarrelPosition is called 600 times from the same NextBarrel, reseeded each time, so every
// result is measured from one fixed point. The limits are checked on each draw and the spread over
// all draws together.
TEST(Level41Draws, ANewBarrelGoesOneSpacingUpAndAnyDistanceToEitherSide) {
  struct Case {
    const char* variant;
    int deduction;
  };
  for (Case v : {Case{"Hard", 1}, Case{"Medium", 3}, Case{"Easy", 6}}) {
    Game g(v.variant, 11);
    const float width =
        g.level->GetBorderRight()->transform().Position().x - g.level->GetBorderLeft()->transform().Position().x;
    // The deduction narrows the range: for equal borders and collider, Easy (6) reaches 5 units
    // less to either side than Hard (1).
    const float maxR = width - 2 * g.level->BarrelCollider.x - static_cast<float>(v.deduction);
    ASSERT_NEAR(g.level->MaxXOffset(), maxR, 1e-4) << v.variant;
    Vec3 from = g.level->NextBarrel->transform().Position();
    bool left = false, right = false, nearMax = false, nearZero = false;
    for (uint64_t seed = 1; seed <= 600; ++seed) {
      engine::Random().Seed(seed);
      Vec3 p = g.level->GetNextBarrelPosition();
      const float dx = p.x - from.x;
      ASSERT_LE(std::abs(dx), maxR + 1e-4) << v.variant;
      EXPECT_NEAR(p.y - from.y, g.level->_distanceY, 1e-4);
      EXPECT_FLOAT_EQ(p.z, from.z);
      // One draw cannot go both ways, so the four flags build up over the seeds. A draw stuck on
      // one side, or at one fixed distance, would leave some flag false.
      left |= dx < -0.5f;
      right |= dx > 0.5f;
      nearMax |= std::abs(dx) > maxR - 0.3f;
      nearZero |= std::abs(dx) < 0.3f;
    }
    EXPECT_TRUE(left && right && nearMax && nearZero) << v.variant;
  }
}

TEST(Level41Draws, TheBirdPatrolsSevenToNineUnitsEachSideHeadingEitherWay) {
  Game g("Hard", 1);
  std::set<int> spans;
  bool headsLeft = false, headsRight = false;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    // Seeding right before CreateObstacle ties the bird's span and heading to this seed alone.
    engine::Random().Seed(seed);
    g.level->CreateObstacle();
    auto birds = engine::FindObjectsOfType<Obstacle41Controller>();
    Obstacle41Controller* bird = birds.back();
    Vec3 a = g.level->CurrentBarrel->transform().Position(), b = g.level->NextBarrel->transform().Position();
    const float mid = (a.x + b.x) / 2;
    EXPECT_NEAR(bird->transform().Position().y, (a.y + b.y) / 2, 1e-4);
    EXPECT_FLOAT_EQ(bird->transform().Position().x, bird->_from);
    // The two ends mirror each other about the midpoint of the barrels: with mid at 2 and _from at
    // -6, d is 8 and _to must be 10.
    const float d = std::abs(bird->_from - mid);
    EXPECT_NEAR(bird->_to - mid, -(bird->_from - mid), 1e-4);
    spans.insert(static_cast<int>(std::lround(d)));
    const bool right = bird->_to > bird->_from;
    (right ? headsRight : headsLeft) = true;
    EXPECT_EQ(bird->transform().LocalScale().x > 0, right) << "faces the way it goes";
    // Each bird is removed and a frame run before the next seed, so birds do not pile up and
    // back() does not pick an old one.
    engine::Destroy(&bird->sceneObject());
    g.Frame();
  }
  // Set equality works both ways: 7, 8 and 9 must each turn up, and no other distance may.
  EXPECT_EQ(spans, (std::set<int>{7, 8, 9}));
  EXPECT_TRUE(headsLeft && headsRight);
}

TEST(Level41Draws, TheBirdTurnsAtEachEndAndKeepsGoing) {
  Game g("Hard", 1);
  g.level->CreateObstacle();
  Obstacle41Controller* bird = engine::FindObjectOfType<Obstacle41Controller>();
  const float from = bird->_from, to = bird->_to;
  const float face = bird->transform().LocalScale().x;
  // Three seconds a leg, turning round at each end.
  g.h.StepSeconds(1.5f);
  // Halfway through the first leg. The checks that follow fall 0.05 seconds before and after each
  // turn, at 2.95, 3.05, 5.95 and 6.05 seconds. A leg is 14 to 18 units long, so the bird is then
  // at most about 0.3 from the end, inside the 0.4 allowed.
  EXPECT_NEAR(bird->transform().Position().x, (from + to) / 2, 0.3f);
  g.h.StepSeconds(1.45f);
  EXPECT_NEAR(bird->transform().Position().x, to, 0.4f);
  EXPECT_FLOAT_EQ(bird->transform().LocalScale().x, face);
  g.h.StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(bird->transform().LocalScale().x, -face);
  g.h.StepSeconds(2.9f);
  EXPECT_NEAR(bird->transform().Position().x, from, 0.4f);
  g.h.StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(bird->transform().LocalScale().x, face);
  // This brings the total to 14.95 seconds, four whole legs and 2.95 seconds of the fifth, which
  // again heads for _to.
  g.h.StepSeconds(8.9f);
  EXPECT_NEAR(bird->transform().Position().x, to, 0.4f) << "loops for ever";
}

}  // namespace
