// The random draws of "Elephant Hunt" over many seeds: where each elephant starts and how it
// leans, which side of a pair comes first and how long the second waits. Every value stays in
// its range and every outcome occurs.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "level48_fixture.h"

using namespace l48;

namespace {

float Lean(const Elephant48Controller* e) {
  float z = e->transform().LocalEulerAngles().z;
  while (z > 180) z -= 360;
  while (z <= -180) z += 360;
  return z;
}

struct Range {
  float lo = 1e9f, hi = -1e9f;
  void Add(float v) { lo = std::min(lo, v), hi = std::max(hi, v); }
};

}  // namespace

TEST(Level48Draws, EachElephantStartsOnItsSideLeaningAwayFromTheOtherOverManySeeds) {
  struct Shape {
    int w, h;
  } shapes[] = {{1280, 720}, {1024, 768}, {2000, 900}};
  for (const Shape& s : shapes) {
    MiniGameHarness h(Options(1, WorldRunContext{}, s.w, s.h));
    Range x[2], top[2], lean[2];
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      auto* level = dynamic_cast<Level48Controller*>(h.Restart("Easy", seed));
      ASSERT_NE(level, nullptr);
      h.Step(3);  // the screen is fitted
      const float left = level->GetLeftBorder()->transform().Position().x;
      const float right = level->GetRightBorder()->transform().Position().x;
      for (int i = 0; i < 30; ++i) {
        const bool isLeft = i % 2 == 0;
        Elephant48Controller* e = level->InstantiateElephant(isLeft);
        ASSERT_NE(e, nullptr);
        const Vec3 p = e->transform().Position();
        const float a = Lean(e);
        ASSERT_EQ(p.y, Level48Controller::kSpawnY);
        if (isLeft) {
          ASSERT_TRUE(p.x >= left + 2 && p.x <= -2) << p.x;
          ASSERT_TRUE(a >= 20 - 1e-3f && a <= 80 + 1e-3f) << a;
        } else {
          ASSERT_TRUE(p.x >= 2 && p.x <= right - 2) << p.x;
          ASSERT_TRUE(a >= -80 - 1e-3f && a <= -20 + 1e-3f) << a;
        }
        // Each drifts along its own side axis, away from where it leans, and faces that way:
        // the template faces left, a left-hand elephant is mirrored.
        EXPECT_EQ(e->_goLeft, !isLeft);
        EXPECT_EQ(e->Renderer->FlipX(), !isLeft);
        x[isLeft].Add(p.x - (isLeft ? left + 2 : 2));
        top[isLeft].Add((isLeft ? -2 : right - 2) - p.x);
        lean[isLeft].Add(std::abs(a));
        engine::Destroy(&e->sceneObject());
      }
      h.Step();
    }
    // Both ends of each range are reached (x is kept relative to the range's lower end).
    for (int side = 0; side < 2; ++side) {
      EXPECT_LT(x[side].lo, 0.2f) << s.w << "x" << s.h << " side " << side;
      EXPECT_LT(top[side].lo, 0.2f) << s.w << "x" << s.h << " side " << side;
      EXPECT_LT(lean[side].lo, 21.5f) << side;
      EXPECT_GT(lean[side].hi, 78.5f) << side;
    }
  }
}

TEST(Level48Draws, EitherSideComesFirstAndTheSecondWaitsHalfASecondToOneOverManySeeds) {
  MiniGameHarness h(Options(1));
  int leftFirst = 0, rightFirst = 0;
  Range delay;
  int shortWaits = 0, longWaits = 0, pairs = 0;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    auto* level = dynamic_cast<Level48Controller*>(h.Restart("Easy", seed));
    ASSERT_NE(level, nullptr);
    // Held weakly: a new elephant may take the place in memory of one that has gone.
    std::vector<engine::Ref<Elephant48Controller>> seen;
    std::vector<std::pair<double, float>> made;  // when, at which x
    for (int f = 0; f < 23 * 30; ++f) {  // 11.5 s: two pairs, the third comes at 12 s
      h.Step();
      for (Elephant48Controller* e : Elephants()) {
        if (std::any_of(seen.begin(), seen.end(), [e](const auto& r) { return r.Get() == e; })) continue;
        seen.emplace_back(e);
        made.emplace_back(engine::Time::TimeSinceLevelLoad(), e->transform().Position().x);
      }
    }
    ASSERT_EQ(made.size(), 4u) << "seed " << seed;
    for (size_t i = 0; i + 1 < made.size(); i += 2) {
      const auto& [t1, x1] = made[i];
      const auto& [t2, x2] = made[i + 1];
      ++pairs;
      (x1 < 0 ? leftFirst : rightFirst)++;
      EXPECT_LT(x1 * x2, 0) << "seed " << seed;
      const float d = static_cast<float>(t2 - t1);
      delay.Add(d);
      shortWaits += d < 0.6f;
      longWaits += d > 0.9f;
    }
  }
  EXPECT_GT(leftFirst, pairs / 4);
  EXPECT_GT(rightFirst, pairs / 4);
  EXPECT_GE(delay.lo, Level48Controller::kMinPairDelay - 1e-3f);
  EXPECT_LE(delay.hi, Level48Controller::kMaxPairDelay + 1.5f / 60);
  EXPECT_GT(shortWaits, 0);
  EXPECT_GT(longWaits, 0);
}
