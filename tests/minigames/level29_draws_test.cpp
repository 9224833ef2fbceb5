// The random draws of "Catch the cow" on the game's seeded source, many times over: the
// clouds' drift times and the spin of a lifted cow stay in their ranges and reach every outcome.
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "level29_fixture.h"

using namespace l29;

namespace {

TEST(Level29Draws, EachCloudDriftsFiveUnitsLeftAndBackAtItsOwnPaceOfNineteenToTwentyOneSeconds) {
  Game g(1);
  float lo = 100, hi = 0;
  int distinctScenes = 0;
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    g.h.Restart("Easy1", seed);
    g.Bind();
    g.Frame();
    const std::vector<float>& seconds = g.level->CloudSeconds();
    ASSERT_EQ(seconds.size(), g.level->Clouds.size());
    ASSERT_GE(seconds.size(), 3u);
    for (float s : seconds) {
      ASSERT_GE(s, Level29Controller::kCloudSecondsMin);
      ASSERT_LE(s, Level29Controller::kCloudSecondsMax);
      lo = std::min(lo, s);
      hi = std::max(hi, s);
    }
    distinctScenes += std::adjacent_find(seconds.begin(), seconds.end()) == seconds.end();
  }
  EXPECT_LT(lo, 19.05f);
  EXPECT_GT(hi, 20.95f);
  EXPECT_EQ(distinctScenes, 100) << "clouds of one scene share a pace";

  // One cloud, followed: linearly to 5 units left, then back, again and again.
  g.h.Restart("Easy1", 7);
  g.Bind();
  g.Frame();
  engine::SceneObject* cloud = &g.level->Clouds[0]->sceneObject();
  const float x0 = cloud->transform().Position().x, t = g.level->CloudSeconds()[0];
  g.h.StepSeconds(t / 2);
  EXPECT_NEAR(cloud->transform().Position().x, x0 - 2.5f, 0.05f);
  g.h.StepSeconds(t / 2);
  EXPECT_NEAR(cloud->transform().Position().x, x0 - 5, 0.05f);
  g.h.StepSeconds(t);
  EXPECT_NEAR(cloud->transform().Position().x, x0, 0.05f);
  g.h.StepSeconds(t / 2);
  EXPECT_NEAR(cloud->transform().Position().x, x0 - 2.5f, 0.05f);
}

TEST(Level29Draws, ALiftedCowSpinsOneHundredToOneHundredFortyDegreesEitherWay) {
  engine::Random().Seed(11);
  int left = 0, right = 0;
  float lo = 200, hi = 0;
  for (int i = 0; i < 4000; ++i) {
    const float a = Cow29Controller::DrawSpinAngle();
    ASSERT_TRUE((a >= 100 && a <= 140) || (a >= -140 && a <= -100)) << a;
    (a > 0 ? left : right) += 1;
    lo = std::min(lo, std::abs(a));
    hi = std::max(hi, std::abs(a));
  }
  EXPECT_NEAR(left, 2000, 150);
  EXPECT_NEAR(right, 2000, 150);
  EXPECT_LT(lo, 100.2f);
  EXPECT_GT(hi, 139.8f);

  // In the scene, the cow the beam takes turns one way or the other, seed by seed.
  Game g(1);
  int counterClockwise = 0, clockwise = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    g.h.Restart("Easy1", seed);
    g.Bind();
    g.Frame();
    ASSERT_TRUE(g.SwingTo(Steer::Keys, g.AngleToCow()));
    for (int i = 0; i < 60 && !g.Lifted(); ++i) g.Frame();
    ASSERT_TRUE(g.Lifted()) << seed;
    g.h.StepSeconds(0.5f);
    const float z = engine::DeltaAngle(0, g.cow->transform().EulerAngles().z);
    ASSERT_GT(std::abs(z), 2) << "seed " << seed << ": the lifted cow does not spin";
    (z > 0 ? counterClockwise : clockwise) += 1;
  }
  EXPECT_GT(counterClockwise, 8);
  EXPECT_GT(clockwise, 8);
}

}  // namespace
