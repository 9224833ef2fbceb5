// The draws of "Get the star" over many seeds: the islands of each variant, the star's side
// and height, and where the cat will appear. The variant is run again on one scene for each
// seed (a scene load per seed would mostly measure picture decoding); one real load per
// variant checks that the cat then appears where the variant chose.
#include <cmath>
#include <map>
#include <set>

#include "level01_fixture.h"

using namespace l01;

namespace {

struct Draw {
  Vec3 star, cat;
  std::vector<Vec3> islands;
};

// Runs the variant afresh with `seed` on the scene's controller and clears what it made.
Draw Redraw(Level01Controller& level, const std::string& variant, uint64_t seed) {
  engine::Random().Seed(seed);
  level.ClearForRedraw();
  if (variant == "DoublePlatforms") level.DoublePlatforms();
  else level.TriplePlatforms();
  Draw d;
  if (level.Goal()) d.star = level.Goal()->transform().Position();
  d.cat = level._positionPlayer;
  for (const auto& p : level.Platforms())
    if (p) d.islands.push_back(p->transform().Position());
  return d;
}

bool WholeHeight(float y) { return y >= 3 && y <= 6 && y == std::floor(y); }

}  // namespace

TEST(Level01Draws, DoublePlatformsPutsTheStarAndTheCatOnOppositeIslands) {
  Game g("DoublePlatforms", 1);
  std::map<float, int> sides;
  std::set<std::pair<float, float>> spots;  // side and height together
  const int games = 1000;
  for (int seed = 1; seed <= games; ++seed) {
    const Draw d = Redraw(*g.level, "DoublePlatforms", static_cast<uint64_t>(seed));
    ASSERT_EQ(d.islands.size(), 2u);
    EXPECT_EQ(d.islands[0], (Vec3{-6.5f, 2, 0}));
    EXPECT_EQ(d.islands[1], (Vec3{5.5f, 2, 0}));
    ASSERT_TRUE(d.star.x == -4 || d.star.x == 4) << "seed " << seed << ": star at " << d.star.x;
    EXPECT_TRUE(WholeHeight(d.star.y)) << "seed " << seed << ": star at height " << d.star.y;
    EXPECT_EQ(d.cat, (Vec3{-d.star.x, Level01Controller::kPlayerY, 0})) << "seed " << seed;
    ++sides[d.star.x];
    spots.insert({d.star.x, d.star.y});
  }
  // Each side at every height 3 to 6, and a fair coin (within four standard deviations).
  EXPECT_EQ(spots.size(), 8u);
  EXPECT_NEAR(sides[-4], games / 2, 64);
  EXPECT_NEAR(sides[4], games / 2, 64);
}

TEST(Level01Draws, TriplePlatformsPutsTheStarOutsideAndTheCatMostlyOnTheFarSide) {
  Game g("TriplePlatforms", 1);
  int middle = 0, starRight = 0;
  std::set<std::pair<float, float>> spots;
  const int games = 1000;
  for (int seed = 1; seed <= games; ++seed) {
    const Draw d = Redraw(*g.level, "TriplePlatforms", static_cast<uint64_t>(seed));
    ASSERT_EQ(d.islands.size(), 3u);
    EXPECT_EQ(d.islands[0], (Vec3{-9, 2, 0}));
    EXPECT_EQ(d.islands[1], (Vec3{0, 2, 0}));
    EXPECT_EQ(d.islands[2], (Vec3{9, 2, 0}));
    ASSERT_TRUE(d.star.x == -9 || d.star.x == 9) << "seed " << seed << ": star at " << d.star.x;
    EXPECT_TRUE(WholeHeight(d.star.y)) << "seed " << seed << ": star at height " << d.star.y;
    EXPECT_EQ(d.cat.y, Level01Controller::kPlayerY);
    if (d.cat.x == 0) ++middle;
    else EXPECT_EQ(d.cat.x, -d.star.x) << "seed " << seed << ": the cat beside the star";
    starRight += d.star.x > 0;
    spots.insert({d.star.x, d.star.y});
  }
  EXPECT_EQ(spots.size(), 8u);
  // One in four on the middle island (sd about 14), the star on either side (sd about 16).
  EXPECT_NEAR(middle, games / 4, 55);
  EXPECT_NEAR(starRight, games / 2, 64);
}

TEST(Level01Draws, TheCatAppearsWhereTheVariantChoseOnceTheScreenIsFitted) {
  for (const char* variant : kVariants)
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
      Game g(variant, seed);
      const Vec3 chosen = g.level->_positionPlayer;
      g.h.Step();
      ASSERT_NE(g.Cat(), nullptr) << variant;
      EXPECT_NEAR(g.CatAt().x, chosen.x, 1e-4f) << variant << " seed " << seed;
      EXPECT_NEAR(g.CatAt().y, chosen.y, 0.05f) << variant << " seed " << seed;  // a frame of fall at most
      EXPECT_EQ(engine::FindObjectsOfType<Cat01Controller>().size(), 1u);
    }
}
