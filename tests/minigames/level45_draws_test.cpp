// The random draws of "Destroy the poisons" over many seeds: when the first thing comes (the
// clock starts at half a second, the wait is drawn from the variant's range) and where each
// comes from (anywhere on the circle of radius 7, every way about as often).
#include <array>
#include <cmath>

#include "level45_fixture.h"

using namespace l45;

namespace {

TEST(Level45Draws, TheFirstSendComesAfterTheWaitDrawnLessTheHalfSecondAlreadyCounted) {
  struct Case {
    const char* variant;
    float min, max;  // the range of the waits
  } cases[] = {{"Special", 1, 1.2f}, {"Hard", 0.75f, 0.95f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    Game g(c.variant, 1);
    std::array<int, 4> quarters{};
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      g.Restart(c.variant, seed);
      g.Frame();
      const float wait = g.level->_nextTimeSpawn;
      ASSERT_GE(wait, c.min) << "seed " << seed;
      ASSERT_LE(wait, c.max) << "seed " << seed;
      ++quarters[std::clamp(static_cast<int>((wait - c.min) / (c.max - c.min) * 4), 0, 3)];
      int frames = 1;
      while (g.level->SentSoFar().empty() && frames < 120) {
        g.Frame();
        ++frames;
      }
      // The clock starts at half a second: the first send comes on the frame it reaches the wait.
      const float at = 0.5f + static_cast<float>(frames) / 60;
      EXPECT_GE(at, wait - 1e-4f) << "seed " << seed;
      EXPECT_LT(at - 1.0f / 60, wait + 1e-4f) << "seed " << seed;
    }
    for (int q = 0; q < 4; ++q) EXPECT_GT(quarters[q], 6) << "quarter " << q << " of the range";
  }
}

TEST(Level45Draws, ThingsComeFromEveryWayRoundTheCircleAtSevenUnits) {
  Game g("Special", 1);
  std::array<int, 12> sectors{};
  int total = 0;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    g.Restart("Special", seed);
    g.Frame();
    for (int i = 0; i < 120; ++i) {
      g.level->Send(false);
      const float d = g.level->SentSoFar().back().degrees;
      ASSERT_GE(d, 0);
      ASSERT_LE(d, 360);
      ++sectors[std::min(static_cast<int>(d / 30), 11)];
      ++total;
      // The copy stands on the circle where its direction says, to grow in there.
      SceneObject* sent = nullptr;
      for (const auto& copy : g.level->GetObstacles())
        if (copy && copy->ActiveSelf()) sent = copy.Get();
      ASSERT_NE(sent, nullptr);
      const Vec3 at = sent->transform().Position();
      EXPECT_NEAR(at.Length(), level45::kSpawnDistance, 1e-3f);
      EXPECT_NEAR(DeltaDegrees(std::atan2(at.y, at.x) * engine::kRad2Deg, d), 0, 0.01f);
      sent->SetActive(false);
    }
  }
  for (int s = 0; s < 12; ++s) EXPECT_NEAR(sectors[s], total / 12.0, total / 12.0 * 0.3) << "sector " << s;
}

}  // namespace
