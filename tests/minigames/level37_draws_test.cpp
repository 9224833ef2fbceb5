// The random draws of "Spot the difference" over many seeds: how many fruit, where, of which
// kind, how big and how tilted, which view is odd, and the cascade of their falls.
#include <set>

#include "game/Levels/Level37/Level37Layout.h"
#include "level37_fixture.h"

using namespace l37;

namespace {

// Restarts one harness game over many seeds and judges the random layout by what comes up across
// them, not by a single draw. The first test checks bounds and spacing seed by seed, while it
// collects counts, sprites, tilts and sizes to compare with the expected ranges after a variant's
// last seed. The second reads the fall schedule of Hard without playing it out. A restart yields
// another controller, so the shared game is pointed at it before its helpers are used.
struct VariantCase {
  const char* variant;
  int minApples, maxApples;
  float minDistance;
};
const VariantCase kVariants[] = {{"Easy", 7, 8, 1.6f}, {"Easy2", 6, 6, 1.7f}, {"Easy3", 6, 6, 1.7f},
                                 {"Medium", 8, 9, 1.2f}, {"Hard", 9, 15, 1.1f}};

TEST(Level37Draws, FruitCountPlacementKindSizeTiltAndTheOddViewOverManySeeds) {
  Game g("Easy", 1);
  for (const auto& v : kVariants) {
    SCOPED_TRACE(v.variant);
    std::set<int> counts, oddViews;
    std::set<std::string> kinds;
    bool left = false, right = false;
    float minAngle = 90, maxAngle = 0, minScale = 9, maxScale = 0;
    for (uint64_t seed = 1; seed <= 80; ++seed) {
      auto* level = dynamic_cast<Level37Controller*>(g.h.Restart(v.variant, seed));
      ASSERT_NE(level, nullptr);
      g.level = level;
    g.h.Step();
      g.h.Step();  // the builder's destroys take effect
      counts.insert(level->_numberApples);
      oddViews.insert(g.OddIndex());
      EXPECT_LE(level->Fruit().size(), static_cast<size_t>(level->_numberApples) + 1);
      std::vector<SceneObject*> fruit;
      // Fruit on the odd view's layer are left out: a twin stands on the spot of its ordinary
      // look, so a distance of 0 would fail the spacing check, and a size changed by 0.77 or 1.23
      // could leave the size range.
      for (const auto& f : level->Fruit())
        if (f && f->Layer() != engine::Layers::NameToLayer("difference3")) fruit.push_back(f.Get());
      // This odd fruit has no ordinary twin, so the loop above dropped a fruit that holds a place
      // of its own; it is put back.
      if (level->GetOddity() == Level37Controller::Oddity::MissingFromOrdinary) fruit.push_back(level->_differenceObject.Get());
      for (size_t i = 0; i < fruit.size(); ++i) {
        Vec3 p = fruit[i]->transform().Position();
        EXPECT_GE(p.x, level37::kLeftBottom.x);
        EXPECT_LE(p.x, level37::kRightTop.x);
        EXPECT_GE(p.y, level37::kLeftBottom.y);
        EXPECT_LE(p.y, level37::kRightTop.y);
        for (size_t j = 0; j < i; ++j)
          EXPECT_GT(Vec3::Distance(p, fruit[j]->transform().Position()), v.minDistance) << "too close";
        float a = Level37Controller::GetRealAngle(fruit[i]);
        minAngle = std::min(minAngle, std::abs(a));
        maxAngle = std::max(maxAngle, std::abs(a));
        (a > 0 ? left : right) = true;
        float s = fruit[i]->transform().LocalScale().x;
        minScale = std::min(minScale, s);
        maxScale = std::max(maxScale, s);
        EXPECT_EQ(fruit[i]->transform().LocalScale().z, 0);
        kinds.insert(fruit[i]->GetComponent<engine::SpriteRenderer>()->GetSprite()->name);
      }
    }
    std::set<int> all;
    for (int n = v.minApples; n <= v.maxApples; ++n) all.insert(n);
    // Set equality works both ways: for Easy, 7 and 8 must both turn up and nothing else may.
    EXPECT_EQ(counts, all);
    EXPECT_EQ(oddViews, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(kinds.size(), 3u) << "apple, pear and orange all appear";
    EXPECT_TRUE(left && right) << "tilted both ways";
    EXPECT_GE(minAngle, 25 - 1e-3);
    EXPECT_LE(maxAngle, 40 + 1e-3);
    // The limits alone would pass a draw stuck at 30 degrees; the seeds must also come close to
    // both ends.
    EXPECT_LT(minAngle, 26.5f);
    EXPECT_GT(maxAngle, 38.5f);
    EXPECT_GE(minScale, 0.9f - 1e-4);
    EXPECT_LE(maxScale, 1.16f + 1e-4);
    EXPECT_LT(minScale, 0.93f);
    EXPECT_GT(maxScale, 1.13f);
  }
}

// The cascade: in creation order, each fruit's turn comes at the same time as the one before or
// steps of 0.45 to 0.55 s later; one fruit in four never falls.
TEST(Level37Draws, FallsComeInACascadeOfHalfSecondSteps) {
  Game g("Easy", 1);
  int same = 0, stepped = 0, falling = 0, still = 0;
  for (uint64_t seed = 1; seed <= 150; ++seed) {
    auto* level = dynamic_cast<Level37Controller*>(g.h.Restart("Hard", seed));
    ASSERT_NE(level, nullptr);
    g.level = level;
    std::optional<float> last;
    for (const auto& f : level->Fruit()) {
      // In Hard the odd copy may fall 0.25 to 0.45 s after its twin, which would read as too short
      // a step.
      if (!f || f == level->_differenceObject) continue;
      auto it = level->FallTimes().find(f.Get());
      if (it == level->FallTimes().end()) {
        ++still;
        continue;
      }
      ++falling;
      EXPECT_GE(it->second, 2.25f - 1e-4f) << "not before the wobble after the question mark";
      if (last) {
        float step = it->second - *last;
        // Steps of 0 and 0.5 s pass and are counted, 0.3 s fails, and 1 s passes uncounted, since
        // a skipped fruit can leave a gap.
        EXPECT_TRUE(std::abs(step) < 1e-4f || step >= 0.45f - 1e-4f) << step;
        if (std::abs(step) < 1e-4f) ++same;
        else if (step <= 0.55f + 1e-4f) ++stepped;
      }
      last = it->second;
    }
  }
  EXPECT_GT(same, 0);
  EXPECT_GT(stepped, 0);
  const float share = static_cast<float>(falling) / static_cast<float>(falling + still);
  EXPECT_NEAR(share, 0.75f, 0.06f) << "three fruit in four fall";
}

}  // namespace
