// The random draws of "Remain visible" over many seeds: where across each platform comes (the
// twelve places, each once before any comes again) and how far below the one before (a gap of
// 1.3 to 1.6 under its own height). Every value stays in range and every outcome occurs.
#include <algorithm>
#include <map>
#include <set>

#include "level03_fixture.h"

using namespace l03;

namespace {

// The first platform (made as the scene wakes) and `more` after it, in the order they came.
std::vector<SceneObject*> MakePlatforms(Level03Controller& level, int more) {
  std::vector<SceneObject*> out{level.LastPlatform()};
  for (int i = 0; i < more; ++i) out.push_back(level.CreateObstacle());
  return out;
}

}  // namespace

TEST(Level03Draws, TwelvePlacesAcrossEachOnceACycleAndGapsFromOnePointThreeToOnePointSix) {
  const std::multiset<float> places{7, 6, 4, 2, 3, 1, 0, -1, -7, -2, -4, -6};
  MiniGameHarness h(Options("RandomPlatformsEasy", 1));
  std::map<float, int> firstPlace;
  float lo = 1e9f, hi = -1e9f;
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    auto* level = dynamic_cast<Level03Controller*>(h.Restart(kVariants[seed % 3], seed));
    ASSERT_NE(level, nullptr);
    ASSERT_NEAR(level->platformHeight, 0.52f, 1e-4f);
    const std::vector<SceneObject*> made = MakePlatforms(*level, 35);
    for (int cycle = 0; cycle < 3; ++cycle) {
      std::multiset<float> seen;
      for (int i = 0; i < 12; ++i) seen.insert(made[static_cast<size_t>(cycle * 12 + i)]->transform().Position().x);
      ASSERT_EQ(seen, places) << "seed " << seed << " cycle " << cycle;
    }
    ++firstPlace[made[0]->transform().Position().x];
    for (size_t i = 1; i < made.size(); ++i) {
      const float gap = made[i - 1]->transform().Position().y - made[i]->transform().Position().y - level->platformHeight;
      ASSERT_GE(gap, 1.3f - 1e-4f) << "seed " << seed;
      ASSERT_LE(gap, 1.6f + 1e-4f) << "seed " << seed;
      lo = std::min(lo, gap), hi = std::max(hi, gap);
    }
  }
  EXPECT_LT(lo, 1.305f);
  EXPECT_GT(hi, 1.595f);
  // The cat's first platform can be any of the twelve.
  EXPECT_EQ(firstPlace.size(), 12u);
}

TEST(Level03Draws, TheStarWaitsOnTheTenthEleventhOrTwelfthPlatformByVariant) {
  struct Case {
    const char* variant;
    int platform;  // counting the first one from 1
    float speed;
  } cases[] = {{"RandomPlatformsEasy", 10, 1.8f}, {"RandomPlatformsMedium", 11, 2.2f}, {"RandomPlatformHard", 12, 2.6f}};
  MiniGameHarness h(Options("RandomPlatformsEasy", 1));
  for (const Case& c : cases) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(std::string(c.variant) + " seed " + std::to_string(seed));
      auto* level = dynamic_cast<Level03Controller*>(h.Restart(c.variant, seed));
      ASSERT_NE(level, nullptr);
      EXPECT_EQ(level->_minCreation, c.platform);
      EXPECT_FLOAT_EQ(level->cameraMoveSpeed, c.speed);
      // The cat starts two above the first platform.
      const Vec3 first = level->LastPlatform()->transform().Position();
      ASSERT_NE(level->Cat(), nullptr);
      EXPECT_EQ(level->Cat()->transform().Position().x, first.x);
      EXPECT_NEAR(level->Cat()->transform().Position().y, first.y + 2, 1e-4f);
      const std::vector<SceneObject*> made = MakePlatforms(*level, 14);
      SceneObject* star = level->StarObject();
      ASSERT_NE(star, nullptr);
      SceneObject* carrier = made[static_cast<size_t>(c.platform - 1)];
      ASSERT_EQ(star->transform().Parent(), &carrier->transform());
      EXPECT_EQ(star->Layer(), engine::Layers::NameToLayer("Goal"));
      const Vec3 s = star->transform().Position(), p = carrier->transform().Position();
      EXPECT_NEAR(s.x, p.x, 1e-4f);
      EXPECT_NEAR(s.y, p.y + 1, 1e-4f);
    }
  }
}
