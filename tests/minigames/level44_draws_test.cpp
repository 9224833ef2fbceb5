// The random draws of "Avoid the alien dogs" over many seeds: where a dog is made (within the
// borders, preferably far from the cat), which way it faces, and the interval before the next.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "level44_fixture.h"

using namespace l44;

namespace {

TEST(Level44Draws, DogsAreMadeWithinTheBordersAsFarFromTheCatAsElevenDrawsFind) {
  struct Shape {
    int w, h;
  } shapes[] = {{1280, 720}, {1024, 768}, {1600, 720}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Game g("Special", 11, true, RecordRun(), s.w, s.h);
    g.Frame();  // the screen fit has placed the borders
    const float left = g.level->GetBorderLeft()->transform().Position().x;
    const float right = g.level->GetBorderRight()->transform().Position().x;
    const float bottom = g.level->GetBorderBottom()->transform().Position().y;
    const float top = g.level->GetBorderTop()->transform().Position().y;
    const Vec3 cat = g.level->Player->transform().Position();
    // How far from the cat a place drawn evenly over the screen is, seven times in ten at most.
    std::vector<float> even;
    for (float x = left; x <= right; x += 0.1f)
      for (float y = bottom; y <= top; y += 0.1f) even.push_back(std::hypot(x - cat.x, y - cat.y));
    std::sort(even.begin(), even.end());
    const float seventh = even[even.size() * 7 / 10];
    float minX = 1e9f, maxX = -1e9f, maxY = -1e9f;
    int far = 0;
    const int n = 400;
    for (int i = 0; i < n; ++i) g.level->SendEnemy();
    for (const auto& sent : g.level->SentSoFar()) {
      EXPECT_GE(sent.at.x, left - 1e-4f);
      EXPECT_LE(sent.at.x, right + 1e-4f);
      EXPECT_GE(sent.at.y, bottom - 1e-4f);
      EXPECT_LE(sent.at.y, top + 1e-4f);
      EXPECT_NEAR(sent.fromTheCat, std::hypot(sent.at.x - cat.x, sent.at.y - cat.y), 1e-3f);
      minX = std::min(minX, sent.at.x), maxX = std::max(maxX, sent.at.x), maxY = std::max(maxY, sent.at.y);
      far += sent.fromTheCat >= seventh;
    }
    // Over the whole width and up to the top, away from the cat at the bottom.
    EXPECT_LT(minX, left + 1.5f);
    EXPECT_GT(maxX, right - 1.5f);
    EXPECT_GT(maxY, top - 1);
    // Eleven units are out of reach on most screens: the farthest of eleven draws is kept, so
    // nearly every dog comes from the farthest three tenths of the screen (one draw: 3 in 10).
    EXPECT_GT(far, n * 9 / 10);
  }
}

TEST(Level44Draws, EveryFacingOccursAtItsChanceAndTheOffsetsSpanMinusFiveToFour) {
  std::map<int, int> facings, offsets;
  int n = 0;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    Game g("Special", seed, true, RecordRun());
    g.CatCollider()->SetEnabled(false);
    for (int i = 0; i < 300; ++i) {
      auto* d = g.level->SendEnemy();
      ASSERT_NE(d, nullptr);
      ++facings[d->Facing()], ++n;
      if (d->Facing() == 9 || d->Facing() == 10) ++offsets[d->Offset()];
      else { EXPECT_EQ(d->Offset(), 0); }
    }
  }
  ASSERT_EQ(facings.size(), 13u);
  EXPECT_EQ(facings.begin()->first, 1);
  EXPECT_EQ(facings.rbegin()->first, 13);
  for (const auto& [k, times] : facings) EXPECT_NEAR(times, n / 13.0, n / 13.0 * 0.3) << k;
  ASSERT_EQ(offsets.size(), 10u);
  EXPECT_EQ(offsets.begin()->first, -5);
  EXPECT_EQ(offsets.rbegin()->first, 4);
}

TEST(Level44Draws, EachFacingTurnsTheDogWhereItSays) {
  Game g("Special", 3, true, RecordRun());
  g.CatCollider()->SetEnabled(false);
  const Vec3 cat = g.level->Player->transform().Position();
  int checked = 0;
  for (int i = 0; i < 400; ++i) {
    auto* d = g.level->SendEnemy();
    ASSERT_NE(d, nullptr);
    const Vec3 at = d->transform().Position(), heading = d->transform().Right();
    const int k = d->Facing();
    const float r = static_cast<float>(d->Offset());
    Vec3 target = cat;
    if (k == 6 || k == 7 || k == 8 || k == 12) target = {-at.x, -at.y, at.z};
    else if (k == 9) target = {-at.x, at.y + r, at.z};
    else if (k == 10) target = {at.x + r, -at.y, at.z};
    const Vec3 to = target - at;
    if (to.Length() < 0.1f) continue;
    EXPECT_GT(Vec3::Dot(to.Normalized(), heading), 0.9999f) << "facing " << k;
    ++checked;
  }
  EXPECT_GT(checked, 390);
}

TEST(Level44Draws, IntervalsSpanTheirVariantsRange) {
  struct Case {
    const char* variant;
    float min, max;
  } cases[] = {{"Easy", 1.3f, 2}, {"Medium", 1.2f, 1.9f}, {"Special", 1.3f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    float lo = 1e9f, hi = -1e9f;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      Game g(c.variant, seed, true, std::string(c.variant) == "Special" ? RecordRun() : WorldRunContext{});
      g.CatCollider()->SetEnabled(false);
      ASSERT_FLOAT_EQ(g.level->_minTimeSpawn, c.min);
      ASSERT_FLOAT_EQ(g.level->_maxTimeSpawn, c.max);
      // The four intervals before the first speed-up.
      while (g.level->Count < 4 && !g.h.Outcome()) g.Frame();
      for (const auto& s : g.level->SentSoFar()) {
        EXPECT_GE(s.interval, c.min);
        EXPECT_LE(s.interval, c.max);
        lo = std::min(lo, s.interval), hi = std::max(hi, s.interval);
      }
    }
    EXPECT_LT(lo, c.min + 0.1f);
    EXPECT_GT(hi, c.max - 0.1f);
  }
}

}  // namespace
