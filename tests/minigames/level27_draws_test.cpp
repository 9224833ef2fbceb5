// The random draws of "Tilt the platforms" over many seeds: which basket stays (either, in the
// one-task variants; both in Medium) and which side platform turns red in Easy2 (exactly one,
// either side).
#include <string>

#include "engine/render/sprite_renderer.h"
#include "level27_fixture.h"

using namespace l27;

namespace {

TEST(Level27Draws, EachVariantKeepsABasketPerTaskAndEasy2RedsExactlyOneSidePlatform) {
  Game g("Easy1", 1);
  for (const char* variant : kVariants) {
    SCOPED_TRACE(variant);
    const bool medium = std::string(variant) == "Medium", easy2 = std::string(variant) == "Easy2";
    int leftKept = 0, rightKept = 0, leftRed = 0, rightRed = 0;
    constexpr int kSeeds = 60;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
      g.Restart(variant, seed);
      g.Frame();
      int kept = 0;
      for (const char* name : {"BasketLeft", "BasketRight"}) {
        const bool there = engine::Find(name) != nullptr;
        kept += there;
        (std::string(name) == "BasketLeft" ? leftKept : rightKept) += there;
      }
      ASSERT_EQ(kept, medium ? 2 : 1) << "seed " << seed;
      ASSERT_EQ(g.level->Containers.size(), static_cast<size_t>(kept));
      ASSERT_FALSE(g.main->IsInversed);
      const int red = g.left->IsInversed + g.right->IsInversed;
      ASSERT_EQ(red, easy2 ? 1 : 0) << "seed " << seed;
      leftRed += g.left->IsInversed;
      rightRed += g.right->IsInversed;
    }
    if (medium) continue;
    EXPECT_GT(leftKept, kSeeds / 4);
    EXPECT_GT(rightKept, kSeeds / 4);
    if (easy2) {
      EXPECT_GT(leftRed, kSeeds / 4);
      EXPECT_GT(rightRed, kSeeds / 4);
    }
  }
}

}  // namespace
