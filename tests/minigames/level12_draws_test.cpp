// The random draws of "Avoid the shrinking rings" over many seeds: the rings' angles (the first
// always 240, the other nine all different, from the bag) and the way each hard ring turns.
#include <algorithm>
#include <map>
#include <set>

#include "game/Levels/Level12/Circle12Controller.h"
#include "level12_fixture.h"

using namespace l12;

namespace {

TEST(Level12Draws, TheFirstRingAt240TheNineOthersAllDifferentFromTheBag) {
  const std::set<float> bag = {0, 30, 60, 90, 120, 150, 180, 210, 270, 300, 330};
  Game g("Random", 1);
  std::vector<std::map<float, int>> seen(10);
  for (uint64_t seed = 1; seed <= 120; ++seed) {
    g.Restart(seed % 3 == 0 ? "Hard" : seed % 3 == 1 ? "Random" : "Medium", seed);
    const std::vector<float>& angles = g.level->Angles();
    ASSERT_EQ(angles.size(), 10u);
    EXPECT_EQ(angles[0], 240);
    std::set<float> distinct(angles.begin() + 1, angles.end());
    EXPECT_EQ(distinct.size(), 9u) << "seed " << seed;
    for (int i = 0; i < 10; ++i) {
      if (i > 0) { ASSERT_TRUE(bag.count(angles[i])) << angles[i]; }
      ++seen[i][angles[i]];
      // The ring sprite is turned by its angle.
      EXPECT_NEAR(engine::DeltaAngle(angles[i], g.level->Rings()[i]->transform().LocalEulerAngles().z), 0, 1e-3f);
    }
  }
  // Every angle of the bag comes out at every place, about as often as the others.
  for (int i = 1; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].size(), bag.size());
    for (const auto& [angle, n] : seen[i]) EXPECT_GT(n, 2) << angle;
  }
}

TEST(Level12Draws, EachHardRingTurnsLeftOrRightWithEqualChance) {
  Game g("Hard", 1);
  int left = 0, right = 0, mixed = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    g.Restart("Hard", seed);
    int l = 0;
    for (const auto& ring : g.level->Rings()) {
      auto* turner = ring->transform().Parent()->sceneObject().GetComponent<Circle12Controller>();
      ASSERT_NE(turner, nullptr);
      ASSERT_TRUE(turner->_rotate);
      l += turner->_isRotateLeft;
    }
    left += l;
    right += 10 - l;
    mixed += l > 0 && l < 10;
  }
  EXPECT_NEAR(left, 300, 50);
  EXPECT_NEAR(right, 300, 50);
  EXPECT_GT(mixed, 56) << "the rings of one game turn their own ways";
}

}  // namespace
