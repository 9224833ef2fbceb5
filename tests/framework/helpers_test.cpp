// Scene-object helpers: templates under a parent, the explosion's speed, the biased coins.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/flipbook.h"
#include "game/GameSetup.h"
#include "game/Helpers/RandomHelper.h"
#include "game/Helpers/SceneObjectHelper.h"

using namespace game;

TEST(SceneObjectHelper, InstantiatesAtAWorldPointOrUnderAParent) {
  engine::Engine e;
  SetUpGame(e);
  e.RegisterTemplate("goal", [] { return engine::CreateObject("goal"); });
  engine::SceneObject* free = SceneObjectHelper::InstantiateResource("goal", {2, 3, 0}, nullptr);
  ASSERT_NE(free, nullptr);
  EXPECT_EQ(free->transform().Position(), (engine::Vec3{2, 3, 0}));
  engine::SceneObject* parent = engine::CreateObject("parent");
  parent->transform().SetPosition({10, 0, 0});
  // The same point is an offset once a parent is given: 10 + 2 puts the child at x = 12 in the
  // world. With a null parent it is a world position.
  engine::SceneObject* child = SceneObjectHelper::InstantiateResource("goal", {2, 3, 0}, parent);
  EXPECT_EQ(child->transform().Parent(), &parent->transform());
  EXPECT_EQ(child->transform().Position(), (engine::Vec3{12, 3, 0}));
  // An unknown template name gives null and no exception, so callers have to check the result.
  EXPECT_EQ(SceneObjectHelper::InstantiateResource("nothing/here", {}, nullptr), nullptr);
}

TEST(SceneObjectHelper, TheExplosionTakesAboutNinetyPercentSpeedAndRemovesItself) {
  engine::Engine e;
  SetUpGame(e);
  ASSERT_TRUE(SceneObjectHelper::LoadExplosionTemplate());
  float templateSpeed = 0;
  {
    // The speed is read from a throwaway instance, so the expectations follow the template if its
    // animation is changed.
    engine::SceneObject* t = e.Instantiate("Prefabs/explosion");
    templateSpeed = t->GetComponentInChildren<engine::FlipbookAnimation>(true)->speed;
    engine::Destroy(t);
  }
  // Only the request for 0.9 is taken over; 1 and 0.5 leave the template's own speed in place.
  struct Case {
    float asked, expected;
  } cases[] = {{1, templateSpeed}, {0.9f, 0.9f}, {0.5f, templateSpeed}};
  for (auto& c : cases) {
    engine::SceneObject* x = SceneObjectHelper::Explosion({1, 2, 0}, c.asked);
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(x->ActiveSelf());
    EXPECT_EQ(x->transform().Position(), (engine::Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(x->GetComponent<engine::FlipbookAnimation>()->speed, c.expected) << c.asked;
    // The Ref turns false once the object is destroyed, while `x` would dangle, so `x` must not be
    // used after the loop. The loop allows two seconds of frames and stops early.
    engine::Ref<engine::SceneObject> ref = x;
    for (int i = 0; i < 120 && ref; ++i) e.RunFrame(1.0 / 60);
    EXPECT_FALSE(ref) << "the explosion removes itself when its animation ends";
  }
}

// GetRandomFifth, for example, is false one time in five, so true is expected at 0.8. The fixed
// seed makes the run repeatable, and 0.015 is about four standard deviations for a fair coin over
// 20000 flips.
TEST(RandomHelper, CoinsAreNamedAfterTheChanceOfFalse) {
  engine::Random().Seed(42);
  struct Case {
    bool (*flip)();
    double expectedTrue;
  } cases[] = {{RandomHelper::GetRandomBool, 0.5},   {RandomHelper::GetRandomQuarter, 0.75},
               {RandomHelper::GetRandomFifth, 0.8},  {RandomHelper::GetRandomThird, 0.67},
               {RandomHelper::GetRandom10, 0.9}};
  for (auto& c : cases) {
    int hits = 0, n = 20000;
    for (int i = 0; i < n; ++i) hits += c.flip();
    EXPECT_NEAR(hits / static_cast<double>(n), c.expectedTrue, 0.015);
  }
  int ones = 0;
  for (int i = 0; i < 1000; ++i) {
    int v = RandomHelper::GetRandomBoolAsInt();
    ASSERT_TRUE(v == 1 || v == -1);
    ones += v == 1;
  }
  EXPECT_NEAR(ones, 500, 60);
}
